/*
 * Feeds WAV data built in memory to WaveStream and checks the samples that come out, either whole
 * from ReadToEnd or buffer by buffer from Loop. The bytes come from sounds::WaveBytes, sometimes
 * cut or altered afterwards, and a MemoryWave holds them while its streams read. The tests cover
 * conversion to the mix, exact samples where no conversion is needed, the wrap from end to
 * beginning, and short, empty or unreadable input.
 */
#include "platform/wave_stream.h"

#include <cmath>
#include <numbers>
#include <string>

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "make_sounds/wave_file.h"

namespace quoits {
namespace {

/// Its sound, read from memory.
class MemoryWave {
public:
    explicit MemoryWave(std::string bytes) : _bytes(std::move(bytes)) {}
    // SDL reads straight from _bytes without copying, so this object must outlive its streams.
    // Each call starts a new reader at the first byte, which lets a test read the same sound
    // twice.
    WaveStream Stream() {
        return WaveStream(SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size())));
    }

private:
    std::string _bytes;
};

/// A second of a tone, on every channel.
std::vector<double> Tone(const sounds::WaveForm& form, double frequency) {
    std::vector<double> samples;
    for (int frame = 0; frame < form.rate; ++frame) {
        const double sample = 0.5 * std::sin(2 * std::numbers::pi * frequency * frame / form.rate);
        // Channels are interleaved: one copy of the sample for each channel, then the next frame.
        samples.insert(samples.end(), form.channels, sample);
    }
    return samples;
}

/// How often the sound goes from below nothing to above it.
int Rises(const Samples& samples) {
    int rises = 0;
    // Zero counts as above, so -3, 0, 5 is one rise and not two. A tone rises once a period, which
    // makes the count over one second its frequency in hertz.
    for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return rises;
}

TEST(WaveStreamTest, ConvertsEveryFormToTheMixWithItsPitchAndLength) {
    // In WAV files type 1 is integer PCM, 3 is floating point and 0xFFFE is the extensible form.
    const sounds::WaveForm forms[] = {
        {.type = 1, .channels = 1, .rate = 22050, .bits = 16},
        {.type = 1, .channels = 2, .rate = 44100, .bits = 16},
        {.type = 1, .channels = 1, .rate = 8000, .bits = 8},
        {.type = 1, .channels = 2, .rate = 11025, .bits = 32},
        {.type = 3, .channels = 1, .rate = 48000, .bits = 32},
        {.type = 0xFFFE, .channels = 1, .rate = 32000, .bits = 16},
    };
    constexpr double kFrequency = 441;
    for (const sounds::WaveForm& form : forms) {
        SCOPED_TRACE(testing::Message() << form.type << ", " << form.channels << " channels, " << form.rate
                                        << " Hz, " << form.bits << " bits");
        MemoryWave wave(sounds::WaveBytes(form, Tone(form, kFrequency)));
        const Samples samples = wave.Stream().ReadToEnd();
        // One second must give about kMixRate samples for two channels as for one, so a stereo
        // frame has to come out as a single sample. The 1% leaves room for the edges of rate
        // conversion.
        EXPECT_NEAR(static_cast<double>(samples.size()), kMixRate, 0.01 * kMixRate);
        EXPECT_NEAR(Rises(samples), kFrequency, 1);
        const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
        // The tone peaks at 0.5, and 0.5 * 32767 is 16383.5, so about 16384.
        EXPECT_NEAR(*highest, 16384, 600);
        EXPECT_NEAR(*lowest, -16384, 600);
    }
}

TEST(WaveStreamTest, KeepsTheSamplesOfTheMixsOwnFormAsTheyAre) {
    const std::vector<double> sound{0, 0.5, -0.5, 1, -1, 0.25};
    // RIFF pads a chunk of odd length to an even one: the size says 3 for "abc", and the zero
    // after it is not counted. A reader has to step over both.
    MemoryWave wave(
        sounds::WaveBytes({}, sound, "LIST" + sounds::LittleEndian(3, 4) + "abc" + std::string(1, '\0')));
    EXPECT_THAT(wave.Stream().ReadToEnd(), testing::ElementsAre(0, 16384, -16384, 32767, -32767, 8192));
}

TEST(WaveStreamTest, LoopsFromTheEndToTheBeginningInTheMiddleOfABuffer) {
    constexpr int kLength = 3000;
    std::vector<double> sound(kLength);
    // Sample i has the value i, so a wrong sample shows which position it came from.
    for (int i = 0; i < kLength; ++i) sound[i] = i / 32767.0;
    MemoryWave wave(sounds::WaveBytes({}, sound));
    WaveStream stream = wave.Stream();
    Samples heard;
    // 3000 is 5 * 512 + 440, so the first wrap falls 440 samples into the sixth buffer. Twenty
    // buffers hold 10240 samples, more than three rounds.
    for (int buffer = 0; buffer < 20; ++buffer) {
        Samples out(512);
        stream.Loop(out);
        heard.insert(heard.end(), out.begin(), out.end());
        // Going round must not add to this count, however much has been heard.
        EXPECT_LE(stream.FramesRead(), kLength);
    }
    for (std::size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], static_cast<Sample>(i % kLength)) << i;
}

TEST(WaveStreamTest, LoopsAcrossThePiecesItReadsTheSamplesItReadsWhole) {
    // Longer than two of the pieces that the file is read in, heard in buffers that the pieces split.
    constexpr int kLength = 40000;
    const sounds::WaveForm forms[] = {{}, {.type = 1, .channels = 2, .rate = kMixRate, .bits = 16}};
    for (const sounds::WaveForm& form : forms) {
        SCOPED_TRACE(testing::Message() << form.channels << " channels");
        std::vector<double> sound;
        // 37 and 60001 share no factor, so all 40000 frames differ and a lost, repeated or swapped
        // piece cannot go unnoticed. The values start at -30000, -29963 and stay within 30000
        // either way.
        for (int frame = 0; frame < kLength; ++frame)
            sound.insert(sound.end(), form.channels, (frame * 37 % 60001 - 30000) / 32767.0);
        MemoryWave wave(sounds::WaveBytes(form, sound));
        const Samples whole = wave.Stream().ReadToEnd();
        ASSERT_EQ(whole.size(), std::size_t{kLength});
        WaveStream stream = wave.Stream();
        Samples heard;
        // 121 buffers of 1000 make three whole rounds and the start of a fourth.
        for (int buffer = 0; buffer < 3 * kLength / 1000 + 1; ++buffer) {
            Samples out(1000);
            stream.Loop(out);
            heard.insert(heard.end(), out.begin(), out.end());
            EXPECT_LE(stream.FramesRead(), kLength);
        }
        for (std::size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], whole[i % whole.size()]) << i;
    }
}

TEST(WaveStreamTest, PlaysAFileShorterThanItsHeaderSaysForAsLongAsItIs) {
    std::string bytes = sounds::WaveBytes({}, {0.5, 0.5, 0.5, 0.5});
    // An odd number of bytes goes, so the data now ends inside a sample while the header still
    // promises four. Loop has to go round the whole samples that are left, with neither silence
    // nor the broken one between them.
    bytes.resize(bytes.size() - 3);
    MemoryWave wave(bytes);
    WaveStream stream = wave.Stream();
    Samples out(5);
    stream.Loop(out);
    EXPECT_THAT(out, testing::Each(16384));
}

TEST(WaveStreamTest, HearsSilenceInAnEmptySound) {
    MemoryWave wave(sounds::WaveBytes({}, {}));
    EXPECT_THAT(wave.Stream().ReadToEnd(), testing::IsEmpty());
    WaveStream stream = wave.Stream();
    // Filled with 1, so the zeros expected below must have been written by Loop, which also has to
    // return although there is nothing to repeat.
    Samples out(4, 1);
    stream.Loop(out);
    EXPECT_THAT(out, testing::Each(0));
}

TEST(WaveStreamTest, RefusesAFileWithNoSoundThatItCanRead) {
    const std::string good = sounds::WaveBytes({}, {0.5});
    const auto with = [&](std::size_t at, std::string_view replacement) {
        // Overwrites as many bytes as it inserts, in a copy, so every other field keeps its
        // offset.
        return std::string(good).replace(at, replacement.size(), replacement);
    };
    // Offsets in the plain header: 8 is the "WAVE" mark, 12 the name of the format chunk, 20 the
    // type, 22 the channels, 24 the rate and 34 the bits. The first 36 bytes end just before the
    // data chunk.
    const std::pair<std::string, std::string> files[] = {
        {"RIF", "no sound"},
        {"not a sound", "not a WAV file"},
        {with(8, "AVI "), "not a WAV file"},
        {good.substr(0, 36), "no sound"},
        {with(12, "LIST"), "form of its sound"},
        {with(20, sounds::LittleEndian(2, 2)), "not PCM"},
        {with(34, sounds::LittleEndian(24, 2)), "not PCM"},
        {with(22, sounds::LittleEndian(0, 2)), "channels (0)"},
        {with(22, sounds::LittleEndian(9, 2)), "channels (9)"},
        {with(24, sounds::LittleEndian(0, 4)), "rate (0 Hz)"},
    };
    for (const auto& [bytes, complaint] : files) {
        SCOPED_TRACE(complaint);
        MemoryWave wave(bytes);
        EXPECT_THAT([&] { wave.Stream(); }, testing::ThrowsMessage<Error>(testing::HasSubstr(complaint)));
    }
    EXPECT_THROW(WaveStream(nullptr), Error);
}

}  // namespace
}  // namespace quoits
