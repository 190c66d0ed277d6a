/*
 * Stores the sound settings as a binary stream: a preamble that describes the class, the values in
 * the order of kMembers, and an end mark. Save encodes and writes; Load reads and decodes. Both
 * directions build the same preamble and walk the same table, so they cannot drift apart. File
 * errors and damage are logged, and Load then gives nothing, which leaves the choice of defaults
 * to the caller.
 */
#include "game/presentation/sound/save_load_audio_settings.h"

#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/storage/files.h"
#include "game/core/containers/serializable_dictionary.h"
#include "game/core/save/binary_stream.h"

#include <variant>

namespace Quillo::SaveLoadManagement::SaveLoadAudioSettings {
namespace {

using Settings = SoundManagerSettings;
using FlagField = bool Settings::*;
using NumberField = float Settings::*;
using TextField = std::string Settings::*;

constexpr std::string_view kLibraryName = "Quillo";
constexpr std::string_view kClassName = "Quillo.SoundManagerSettings";
// Ids within the stream: the root and the library have fixed ones, and the texts are numbered from
// 3 on.
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;

enum BinaryType : uint8_t { kPrimitive = 0, kString = 1 };
enum PrimitiveType : uint8_t { kBoolean = 1, kSingle = 11 };

// The alternative held by the variant decides both the type bytes in the preamble and which
// overload of the writer or reader handles the value.
struct Member {
    std::string_view name;
    std::variant<FlagField, NumberField, TextField> field;
};

/// In the file's order.
constexpr Member kMembers[] = {
    {"OverrideMixerSettings", &Settings::OverrideMixerSettings},
    {"MasterVolumeParameter", &Settings::MasterVolumeParameter},
    {"MusicVolumeParameter", &Settings::MusicVolumeParameter},
    {"SfxVolumeParameter", &Settings::SfxVolumeParameter},
    {"UIVolumeParameter", &Settings::UIVolumeParameter},
    {"MasterVolume", &Settings::MasterVolume},
    {"MasterOn", &Settings::MasterOn},
    {"MutedMasterVolume", &Settings::MutedMasterVolume},
    {"MusicVolume", &Settings::MusicVolume},
    {"MusicOn", &Settings::MusicOn},
    {"MutedMusicVolume", &Settings::MutedMusicVolume},
    {"SfxVolume", &Settings::SfxVolume},
    {"SfxOn", &Settings::SfxOn},
    {"MutedSfxVolume", &Settings::MutedSfxVolume},
    {"UIVolume", &Settings::UIVolume},
    {"UIOn", &Settings::UIOn},
    {"MutedUIVolume", &Settings::MutedUIVolume},
    {"AutoLoad", &Settings::AutoLoad},
    {"AutoSave", &Settings::AutoSave},
};

/// All that comes before the values, which is the same in every file.
BinaryWriter Preamble()
{
    BinaryWriter out;
    out.Header();
    out.Record(RecordType::Library);
    out.Int32(kLibraryId);
    out.Text(kLibraryName);

    out.Record(RecordType::ClassWithMembersAndTypes);
    out.Int32(kRootId);
    out.Text(kClassName);
    out.Int32(std::ssize(kMembers));
    for (const Member& member : kMembers)
        out.Text(member.name);
    // The kinds of all members come first, then the exact type of those that are not text. A flag
    // gives 0 here and 1 below, a number 0 and 11, a text 1 and nothing below.
    for (const Member& member : kMembers)
        out.Byte(std::holds_alternative<TextField>(member.field) ? kString : kPrimitive);
    for (const Member& member : kMembers) {
        if (!std::holds_alternative<TextField>(member.field))
            out.Byte(std::holds_alternative<FlagField>(member.field) ? kBoolean : kSingle);
    }
    out.Int32(kLibraryId);
    return out;
}

// Starts with the preamble already written, so visiting the members in order only has to append
// their values.
struct ValueWriter {
    const Settings& settings;
    BinaryWriter out = Preamble();
    int32_t lastId = kLibraryId;

    void operator()(FlagField field) { out.Byte(settings.*field); }
    void operator()(NumberField field) { out.Float(settings.*field); }

    void operator()(TextField field)
    {
        out.Record(RecordType::ObjectString);
        // Raised before it is written, so the first text gets 3 and the next 4, clear of the ids 1
        // and 2.
        out.Int32(++lastId);
        out.Text(settings.*field);
    }
};

struct ValueReader {
    BinaryReader in;
    Settings settings;

    void operator()(FlagField field) { settings.*field = in.Byte() != 0; }
    void operator()(NumberField field) { settings.*field = in.Float(); }

    /// An absent text keeps its default.
    void operator()(TextField field)
    {
        // A text carries a record byte of its own, while flags and numbers stand bare, their types
        // being known from the preamble.
        const auto kind = RecordType(in.Byte());
        if (kind == RecordType::Null)
            return;
        if (kind != RecordType::ObjectString)
            throw DamagedFile("a parameter name that is no text");
        // Nothing refers to the id, but it has to be read to reach the text behind it.
        [[maybe_unused]] const int32_t id = in.Int32();
        settings.*field = in.Text();
    }
};

std::string Encode(const Settings& settings)
{
    ValueWriter writer{settings};
    // The writer is visited as one object, so its output and last id carry over from member to
    // member.
    for (const Member& member : kMembers)
        std::visit(writer, member.field);
    writer.out.Record(RecordType::MessageEnd);
    return writer.out.Bytes();
}

Settings Decode(std::string_view bytes)
{
    // The expected preamble is compared byte for byte instead of being parsed. Renaming,
    // reordering, adding or retyping a member changes it, and files saved before that are then
    // refused as damaged.
    const std::string preamble = Preamble().Bytes();
    if (!bytes.starts_with(preamble))
        throw DamagedFile("the stream holds no record of sound settings");

    ValueReader reader{BinaryReader(bytes.substr(preamble.size()))};
    for (const Member& member : kMembers)
        std::visit(reader, member.field);
    reader.in.Record(RecordType::MessageEnd);
    return reader.settings;
}

std::string PathOf(std::string_view fileName) { return DetermineSavePath().append(fileName); }

void Report(const FileResult& result)
{
    if (!result)
        Log::Error("The sound settings could not be changed: {}", result.error);
}

}  // namespace

// The closing slash is needed: PathOf appends the file name directly.
std::string DetermineSavePath() { return "SavedData/SoundManager/"; }

void Save(const Settings& settings, std::string_view fileName)
{
    Report(Platform::Current().files.Write(PathOf(fileName), Encode(settings)));
}

std::optional<Settings> Load(std::string_view fileName)
{
    const FileContent file = Platform::Current().files.Read(PathOf(fileName));
    // Only an unreadable file is logged; any other status without content gives nothing quietly.
    if (file.status == FileContent::Status::Unreadable)
        Log::Error("The sound settings could not be read: {}", file.error);
    if (file.status != FileContent::Status::Read)
        return std::nullopt;

    // Damage met halfway throws away the values read so far, so the caller never gets a
    // half-filled record.
    try {
        return Decode(file.bytes);
    } catch (const DamagedFile& damage) {
        Log::Error("{} is damaged: {}", fileName, damage.what());
        return std::nullopt;
    }
}

void DeleteSave(std::string_view fileName) { Report(Platform::Current().files.Remove(PathOf(fileName))); }

void DeleteSaveFolder()
{
    std::string folder = DetermineSavePath();
    // Drops the closing slash, which leaves "SavedData/SoundManager" as the path to remove.
    folder.pop_back();
    Report(Platform::Current().files.Remove(folder));
}

}  // namespace Quillo::SaveLoadManagement::SaveLoadAudioSettings
