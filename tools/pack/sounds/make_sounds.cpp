/*
 * Turns the XML files of "sounds" into pack resources: a JSON list for each bank and an encoded
 * wave for each sound. The elements are first read into one vector of recipes, file by file. From
 * it the banks are added and the play and stop names declared, and then the sounds are synthesised
 * in parallel. The vector must be complete and stay unchanged by that time, because the parallel
 * jobs refer to its entries.
 */
#include "pack/pack.h"
#include "pack/sounds/synthesiser.h"
#include "pack/source/element.h"
#include "platform/audio/sound_bank.h"
#include "platform/core/json.h"
#include "platform/core/text.h"

#include <fmt/format.h>

namespace Quorvane {
namespace {

/// Raise this when the synthesiser changes, so that cached sounds are made again.
constexpr std::string_view kSynthesiserVersion = "sound 1";
constexpr float kUsualBeatSeconds = 0.1f;
constexpr float kLoudestLevel = 0.9f;

/// A sound as it was written, ready to be synthesised.
struct WrittenSound {
    SoundInfo info;
    SoundRecipe recipe;
    std::string bank;
    // The sound's element as XML, which becomes part of the key its samples are cached under.
    std::string source;
    // Kept so that mistakes found after reading, such as a silent sound, can still be reported at
    // the element.
    SourcePlace place;
};

/// Fills the named numbers from an element's attributes. An attribute that is neither one of them nor listed in
/// `others` is a mistake.
void ReadAmounts(const Element& element, const std::map<std::string_view, float*>& amounts,
                 const std::set<std::string_view>& others) {
    // An amount whose attribute is absent keeps the default that its variable already holds.
    // ParseAmount refuses negative numbers, so what is read here is from 0 up.
    for (const auto& attribute : element.attributes) {
        if (const auto amount = amounts.find(attribute.name); amount != amounts.end())
            *amount->second = ParseAmount(attribute.value);
        else if (!others.contains(attribute.name))
            element.Fail(fmt::format("<{}> has no attribute \"{}\"", element.tag, attribute.name));
    }
}

// The tag names the instrument. The layer starts with the sound's beat, which its own "beat"
// attribute may replace.
SoundLayer ReadLayer(const Element& element, float beatSeconds) {
    SoundLayer layer{.instrument = FindInstrument(element.tag), .beatSeconds = beatSeconds};
    if (!layer.instrument)
        element.Fail(fmt::format("there is no instrument <{}>", element.tag));
    layer.score = ParseScore(element.Require("notes"));
    Playing& playing = layer.playing;
    ReadAmounts(element,
                {{"beat", &layer.beatSeconds},
                 {"at", &layer.startSeconds},
                 {"gain", &layer.gain},
                 {"times", &layer.times},
                 {"scatter", &layer.scatter},
                 {"ring", &playing.ring},
                 {"attack", &playing.attack},
                 {"release", &playing.release},
                 {"tremolo", &playing.tremolo},
                 {"trill", &playing.trill},
                 {"focus", &playing.focus},
                 {"throat", &playing.throat}},
                {"notes"});
    return layer;
}

SoundRecipe ReadRecipe(const Element& element) {
    SoundRecipe recipe;
    float beatSeconds = kUsualBeatSeconds;
    float loopBeats = 0;
    ReadAmounts(element,
                {{"beat", &beatSeconds}, {"loop", &loopBeats}, {"level", &recipe.level}, {"room", &recipe.room}},
                {"name", "bus", "stops"});
    // ParseAmount has already refused negative levels, so 0 is the one low value left to refuse.
    if (recipe.level == 0 || recipe.level > kLoudestLevel)
        element.Fail(fmt::format("a level lies above 0 and up to {}", kLoudestLevel));
    // The loop is counted in the sound's beat, even if a layer has its own: loop="16" with
    // beat="0.1" lasts 1.6 seconds. This waits until the attributes are read, because "beat" may
    // be written after "loop".
    recipe.loopSeconds = loopBeats * beatSeconds;
    for (const Element& layer : element.children)
        recipe.layers.push_back(ReadLayer(layer, beatSeconds));
    return recipe;
}

WrittenSound ReadSound(const Element& element, const std::string& bank) {
    const auto bus = EnumFromName<SoundBus>(element.Get("bus", "effects"));
    if (element.tag != "Sound" || !bus)
        element.Fail("expected a <Sound> on the bus \"music\" or \"effects\"");
    SoundRecipe recipe = ReadRecipe(element);
    // The loop length is looked at here, before the recipe is moved away.
    SoundInfo info{element.Require("name"), *bus, recipe.loopSeconds > 0, SplitWords(element.Get("stops"))};
    return {std::move(info), std::move(recipe), bank, element.ToXml(), element.place};
}

void ReadFile(Pack& pack, const std::string& file, std::vector<WrittenSound>& sounds) {
    const Element bank = ParseElement(file, pack.Read(file));
    for (const Element& element : bank.children)
        pack.Reporting(element.place, [&] { sounds.push_back(ReadSound(element, bank.Require("name"))); });
}

void AddResource(Pack& pack, const std::string& name, std::string bytes, const SourcePlace& place) {
    pack.Add({fmt::format("builtin/{}", kSoundFolder), "Text", name, std::move(bytes), place});
}

void AddBanks(Pack& pack, const std::vector<WrittenSound>& sounds) {
    std::map<std::string, std::vector<SoundInfo>> banks;
    for (const auto& sound : sounds) {
        banks[sound.bank].push_back(sound.info);
        for (const auto prefix : {kPlayPrefix, kStopPrefix})
            pack.Declare("Sound", std::string(prefix) + sound.info.name);
    }
    // A bank may be gathered from several files, so it is placed at the folder and not at one
    // element.
    for (const auto& [name, entries] : banks)
        AddResource(pack, name, ToJson(entries), {"sounds"});

    // A sound may stop one that is written later or in another file, so this check needs its own
    // pass after all names are declared.
    for (const auto& sound : sounds) {
        for (const auto& other : sound.info.stops) {
            if (!pack.Has("Sound", std::string(kStopPrefix) + other))
                pack.Error(sound.place, fmt::format("there is no sound \"{}\" to stop", other));
        }
    }
}

void MakeSounds(Pack& pack) {
    std::vector<WrittenSound> sounds;
    for (const auto& file : pack.Files("sounds", ".xml"))
        ReadFile(pack, file, sounds);
    AddBanks(pack, sounds);

    pack.InParallel(sounds.size(), [&](size_t index) {
        const WrittenSound& sound = sounds[index];
        // Synthesise throws errors that know no place, so each job reports them at its own sound.
        pack.Reporting(sound.place, [&] {
            const auto synthesise = [&] { return EncodeWave(Synthesise(sound.recipe)); };
            // The key is the version and the sound's own XML. Defaults that the XML leaves out,
            // such as a level of 0.3, are not part of it, so changing one calls for a new version
            // too.
            AddResource(pack, sound.info.name, pack.Cached(std::string(kSynthesiserVersion) + sound.source, synthesise),
                        sound.place);
        });
    });
}

REGISTER_PACK_STEP(Make, MakeSounds);

} // namespace
} // namespace Quorvane
