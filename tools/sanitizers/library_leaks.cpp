// Linked into every program of the sanitize build. The graphics driver and the desktop's message bus keep a little
// memory for good, which is not ours to free. A leak of our own still shows, since our code is what allocates it.

extern "C" {

const char* __lsan_default_suppressions()
{
    return "leak:libEGL_mesa\nleak:_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libdbus\n";
}

const char* __lsan_default_options() { return "print_suppressions=0"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

/// Keeps libraries loaded: once one is unloaded, its allocations cannot be told by its name.
int dlclose(void*) { return 0; }
}
