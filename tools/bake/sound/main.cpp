/*
 * Bakes one text source into one Ogg file: a recipe when given two arguments, a score when given a
 * SoundFont as well. Exceptions end up in `main`, which prints them and returns 1.
 */
#include "music.h"
#include "synth.h"

#include <fmt/format.h>

#include <exception>

namespace {

using namespace Quillo::Bake;
using std::filesystem::path;

constexpr int kEffectQuality = 4;
constexpr int kMusicQuality = 3;

void BakeMusic(const path& source, const path& output, const path& soundFont)
{
    const Score score = ReadScore(source);
    // Only a score with cues gets a chart, named after the output.
    if (!score.chart.empty())
        WriteChart(score, path(output).replace_extension(".json"));
    // The output path also serves as the stem for temporary files.
    WriteOgg(Perform(score, soundFont, output), kMusicQuality, output);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        fmt::print(stderr, "usage: {0} RECIPE OUTPUT.ogg\n       {0} SCORE OUTPUT.ogg SOUNDFONT\n", argv[0]);
        return 2;
    }
    try {
        if (argc == 3)
            WriteOgg(Synthesise(ReadRecipe(argv[1])), kEffectQuality, argv[2]);
        else
            BakeMusic(argv[1], argv[2], argv[3]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
