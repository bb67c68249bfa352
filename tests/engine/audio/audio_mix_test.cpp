#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "engine/audio/audio_capture.h"
#include "engine/audio/audio_channel.h"
#include "engine/audio/audio_engine.h"
#include "sdk/core/exceptions.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/sdk/allocations.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

/// A steady tone at full scale: its root mean square is 1/sqrt(2) of the gain that it is played at.
std::shared_ptr<const AudioClip> ToneClip(double seconds, int rate = AudioEngine::SampleRate, double hertz = 441) {
    std::vector<int16_t> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t index = 0; index < samples.size(); ++index) {
        samples[index] =
            static_cast<int16_t>(32000 * std::sin(2 * 3.14159265 * hertz * static_cast<double>(index) / rate));
    }
    return std::make_shared<const AudioClip>("tone", rate, std::move(samples));
}

constexpr float FullRms = 32000.0f / 32768 / 1.41421356f;

AudioMixerInfo TwoScreens() {
    return {.Name = "Test",
            .Groups = {{"Master", "", 0}, {"Effects", "Master", 0}},
            .Snapshots = {{"Quiet", {{"Effects", -20}}}, {"Silent", {{"Master", AudioMixer::SilentDb}}}},
            .Parameters = {{"Overall", "Master"}}};
}

using AudioMixTest = EngineTest;

TEST_F(AudioMixTest, AClipSoundsAtItsVolumeAndTheGroupsOfItsMixer) {
    const auto mixer = AudioEngine::Instance().AddMixer(TwoScreens());
    AudioChannel channel;
    channel.Output = {mixer, mixer->FindGroup("Effects")};
    channel.Clip = ToneClip(2);
    channel.Volume = 0.5f;
    AudioCapture capture;
    channel.Play();
    Advance(0.5);
    // The mix bends loud sounds softly, which at half volume costs a few per cent.
    EXPECT_THAT(capture.Rms(0.1, 0.5), FloatNear(std::tanh(0.5f) * FullRms, 0.01f));

    mixer->TransitionToSnapshot("Quiet", 1);
    Advance(0.5);
    EXPECT_THAT(mixer->GroupVolumeDb(mixer->FindGroup("Effects")), FloatNear(-10, 0.5f));
    Advance(0.6);
    EXPECT_THAT(capture.Rms(1.52, 1.6), FloatNear(0.05f * FullRms, 0.005f));

    mixer->SetFloat("Overall", 20);
    EXPECT_THAT(mixer->GroupGain(mixer->FindGroup("Effects")), FloatNear(1, 0.001f));
    mixer->SetFloat("Overall", 0);
    mixer->TransitionToSnapshot("Silent", 0);
    capture.Clear();
    Advance(0.2);
    EXPECT_EQ(capture.Peak(0, 1), 0);
    EXPECT_FALSE(mixer->TransitionToSnapshot("Loud", 0));
}

TEST_F(AudioMixTest, OneShotsPlayOverTheClipAndEndByThemselves) {
    AudioChannel channel;
    channel.Clip = ToneClip(0.2);
    channel.Loop = true;
    channel.Volume = 0.25f;
    AudioCapture capture;
    channel.Play();
    channel.PlayOneShot(ToneClip(0.3), 1);
    Advance(1);

    // In phase until the loop first wraps, the one-shot, at the channel's volume too, doubles the loop; the loop goes
    // on after it.
    EXPECT_THAT(capture.Rms(0.02, 0.18), FloatNear(std::tanh(0.5f) * FullRms, 0.01f));
    EXPECT_THAT(capture.Rms(0.5, 0.9), FloatNear(std::tanh(0.25f) * FullRms, 0.01f));
    EXPECT_TRUE(channel.IsPlaying());

    channel.Mute = true;
    capture.Clear();
    Advance(0.3);
    EXPECT_EQ(capture.Peak(0, 1), 0);
    EXPECT_TRUE(channel.IsPlaying());
}

TEST_F(AudioMixTest, TheClockFollowsTheFramesWithOrWithoutACapture) {
    AudioChannel channel;
    channel.Clip = ToneClip(1, 22050);
    channel.Play();
    const double start = AudioEngine::Instance().Now();
    Advance(0.5);
    EXPECT_NEAR(AudioEngine::Instance().Now() - start, 0.5, 0.001);
    // A clip at half the rate is half as far along in its own samples.
    EXPECT_NEAR(static_cast<double>(channel.TimeSamples()) / 22050, 0.5, 0.01);
    {
        AudioCapture capture;
        Advance(0.6);
        EXPECT_NEAR(capture.Seconds(), 0.6, 0.001);
        EXPECT_GT(capture.Rms(0, 0.45), 0.5f);
        EXPECT_EQ(capture.Peak(0.55, 0.6), 0);
    }
    EXPECT_FALSE(channel.IsPlaying());
}

TEST_F(AudioMixTest, EachClipIsFoundInTheMixAtTheGainThatItPlaysAt) {
    const auto low = ToneClip(0.6);
    // At half the rate, so that the fit resamples it as the channel does.
    const auto high = ToneClip(0.6, 22050, 1323);
    const auto unplayed = ToneClip(0.6, AudioEngine::SampleRate, 882);
    AudioChannel first;
    AudioChannel second;
    first.Volume = 0.3f;
    second.Volume = 0.15f;
    AudioCapture capture;
    first.PlayOneShot(low);
    Advance(0.1);
    const double secondStart = capture.Seconds();
    second.PlayOneShot(high);
    Advance(0.6);

    const std::vector<CapturedVoice> voices{{low.get(), 0}, {high.get(), secondStart}, {unplayed.get(), 0}};
    // The mix bends the sum a little.
    EXPECT_THAT(capture.Gains(voices, 0.15, 0.55),
                ElementsAre(FloatNear(0.3f, 0.03f), FloatNear(0.15f, 0.015f), FloatNear(0, 0.005f)));
    // A start that is a little off is found within the slack.
    const std::vector<CapturedVoice> late{{high.get(), secondStart + 0.004}};
    EXPECT_THAT(capture.Gains(late, 0.15, 0.55, 0.005), ElementsAre(FloatNear(0.15f, 0.015f)));
    // Before a clip starts, and where the capture has no sound yet, nothing of it is heard.
    EXPECT_THAT(capture.Gains(voices, 0, 0.09)[1], FloatNear(0, 1e-6f));
    EXPECT_THAT(capture.Gains(voices, 2, 3), ElementsAre(0, 0, 0));
}

TEST_F(AudioMixTest, AWavFileIsReadAndAnythingElseIsRefused) {
    QByteArray wav("RIFF\0\0\0\0WAVEfmt ", 16);
    const auto put32 = [&](uint32_t value) {
        for (int b = 0; b < 4; ++b) wav.append(static_cast<char>(value >> (8 * b)));
    };
    const auto put16 = [&](uint16_t value) {
        for (int b = 0; b < 2; ++b) wav.append(static_cast<char>(value >> (8 * b)));
    };
    put32(16), put16(1), put16(2), put32(8000), put32(32000), put16(4), put16(16);
    wav.append("data", 4);
    put32(8);
    put16(1000), put16(3000), put16(static_cast<uint16_t>(-2000)), put16(static_cast<uint16_t>(-4000));
    QTemporaryDir folder;
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return folder.filePath(name);
    };
    const QString stereo = write("stereo.wav", wav);
    const QString text = write("text.wav", "RIFF not a sound");

    const AudioClip clip(stereo);
    EXPECT_EQ(clip.Name(), "stereo");
    EXPECT_EQ(clip.SampleRate(), 8000);
    ASSERT_EQ(clip.SampleCount(), 2);
    EXPECT_THAT(clip.Sample(0), FloatNear(2000.0f / 32768, 1e-4f));
    EXPECT_THAT(clip.Sample(1), FloatNear(-3000.0f / 32768, 1e-4f));
    EXPECT_THROW(AudioClip{text}, Vantor::IOException);
}

/// A mono WAV file of `samples` silent samples.
QByteArray SilentWav(uint32_t samples) {
    QByteArray wav("RIFF\0\0\0\0WAVEfmt ", 16);
    const auto put = [&](uint32_t value, int bytes) {
        for (int b = 0; b < bytes; ++b) wav.append(static_cast<char>(value >> (8 * b)));
    };
    put(16, 4), put(1, 2), put(1, 2), put(8000, 4), put(16000, 4), put(2, 2), put(16, 2);
    wav.append("data", 4);
    put(2 * samples, 4);
    wav.append(QByteArray(static_cast<qsizetype>(2 * samples), '\0'));
    return wav;
}

// Effects that play again and again are read once, and a long play does not come to hold every sound that it played.
TEST_F(AudioMixTest, TheSoundsReadLastStayDecodedWithinTheirBudgetTheLeastLatelyAskedForGoingFirst) {
    constexpr int64_t ClipBytes = AudioClip::KeptClipBytes * 3 / 10;
    QTemporaryDir folder;
    const auto write = [&](const QString& name, int64_t bytes) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(SilentWav(static_cast<uint32_t>(bytes / 2)));
        return folder.filePath(name);
    };
    const QString first = write("first.wav", ClipBytes);
    const QString second = write("second.wav", ClipBytes);
    const QString third = write("third.wav", ClipBytes);
    const QString fourth = write("fourth.wav", ClipBytes);
    const QString track = write("track.wav", AudioClip::KeptClipBytes + 2);

    const std::weak_ptr<const AudioClip> firstRead = AudioClip::Load(first);
    const std::weak_ptr<const AudioClip> secondRead = AudioClip::Load(second);
    const std::weak_ptr<const AudioClip> thirdRead = AudioClip::Load(third);
    EXPECT_EQ(AudioClip::KeptBytes(), 3 * ClipBytes);
    // Asked for again, the first is the same clip and the latest asked for; the second is now the least lately.
    EXPECT_EQ(AudioClip::Load(first), firstRead.lock());
    const std::weak_ptr<const AudioClip> fourthRead = AudioClip::Load(fourth);
    EXPECT_EQ(AudioClip::KeptBytes(), 3 * ClipBytes);
    EXPECT_TRUE(secondRead.expired());
    EXPECT_FALSE(firstRead.expired());
    EXPECT_FALSE(thirdRead.expired());
    EXPECT_FALSE(fourthRead.expired());

    // A sound larger than the budget lives only as long as what plays it, and pushes none of the others out.
    std::shared_ptr<const AudioClip> playing = AudioClip::Load(track);
    EXPECT_EQ(AudioClip::Load(track), playing);
    const std::weak_ptr<const AudioClip> trackRead = std::exchange(playing, nullptr);
    EXPECT_TRUE(trackRead.expired());
    EXPECT_EQ(AudioClip::KeptBytes(), 3 * ClipBytes);
    EXPECT_FALSE(firstRead.expired());

    // One that was let go is read again, whole.
    const auto again = AudioClip::Load(second);
    EXPECT_EQ(again->SampleCount(), ClipBytes / 2);
    EXPECT_TRUE(thirdRead.expired());
}

/// A 16-bit WAV file of the samples, `channels` to a frame.
QByteArray Wav(int rate, int channels, std::span<const int16_t> samples) {
    QByteArray wav("RIFF\0\0\0\0WAVEfmt ", 16);
    const auto put = [&](uint32_t value, int bytes) {
        for (int b = 0; b < bytes; ++b) wav.append(static_cast<char>(value >> (8 * b)));
    };
    const auto frameBytes = static_cast<uint32_t>(2 * channels);
    put(16, 4), put(1, 2), put(static_cast<uint32_t>(channels), 2), put(static_cast<uint32_t>(rate), 4);
    put(static_cast<uint32_t>(rate) * frameBytes, 4), put(frameBytes, 2), put(16, 2);
    wav.append("data", 4);
    put(static_cast<uint32_t>(2 * samples.size()), 4);
    for (const int16_t sample : samples) put(static_cast<uint16_t>(sample), 2);
    return wav;
}

// A long play must not hold every track that plays at once: a track is read from its file as it plays, and the mix
// stays what the decoded samples give, to the bit, through its loop and with two channels reading it far apart.
TEST_F(AudioMixTest, ATrackIsReadFromItsFileAsItPlaysAndSoundsAsDecoded) {
    constexpr int Rate = 22050;
    constexpr int Seconds = 30;
    std::vector<int16_t> mono(static_cast<std::size_t>(Seconds * Rate));
    for (std::size_t index = 0; index < mono.size(); ++index) {
        const double t = static_cast<double>(index) / Rate;
        mono[index] = static_cast<int16_t>(20000 * std::sin(2 * 3.14159265 * 330 * t) + 300 * std::fmod(t, 1.0));
    }
    std::vector<int16_t> stereo;
    for (const int16_t sample : mono) stereo.insert(stereo.end(), {sample, sample});
    QTemporaryDir folder;
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return folder.filePath(name);
    };
    const QString trackFile = write("track.wav", Wav(Rate, 1, mono));
    ASSERT_GT(static_cast<int64_t>(mono.size() * sizeof(int16_t)), AudioClip::KeptClipBytes);

    // An effect within the budget, and a sound that must be mixed down, are decoded as before.
    EXPECT_FALSE(AudioClip(write("effect.wav", Wav(Rate, 1, std::span(mono).first(Rate)))).IsStreamed());
    const AudioClip stereoTrack(write("stereo.wav", Wav(Rate, 2, stereo)));
    EXPECT_FALSE(stereoTrack.IsStreamed());
    EXPECT_EQ(stereoTrack.SampleCount(), Seconds * Rate);

    const auto heapBefore = Vantor::AllocatedBytes();
    const auto track = AudioClip::Load(trackFile);
    ASSERT_TRUE(track->IsStreamed());
    ASSERT_EQ(track->SampleCount(), Seconds * Rate);
    EXPECT_EQ(track->Sample(Seconds * Rate - 1), mono.back() / 32768.0f);
    if (heapBefore) {
        EXPECT_LT(*Vantor::AllocatedBytes() - *heapBefore, AudioClip::StreamedSamples * 4) << "holds a window alone";
    }

    // Round the loop once and a quarter in the device's blocks of 10 ms, a second channel starting halfway through.
    const auto mix = [](const std::shared_ptr<const AudioClip>& clip) {
        AudioChannel first;
        AudioChannel second;
        for (AudioChannel* channel : {&first, &second}) {
            channel->Clip = clip;
            channel->Loop = true;
            channel->Volume = 0.4f;
        }
        first.Play();
        std::vector<float> all;
        std::vector<float> block(static_cast<std::size_t>(AudioEngine::SampleRate / 100 * AudioEngine::Channels));
        for (int blocks = 0; blocks < Seconds * 125; ++blocks) {
            if (blocks == Seconds * 50) second.Play();
            AudioEngine::Instance().Render(block);
            all.insert(all.end(), block.begin(), block.end());
        }
        return all;
    };
    const int64_t readsBefore = track->WindowReads();
    const std::vector<float> streamed = mix(track);
    EXPECT_TRUE(streamed == mix(std::make_shared<const AudioClip>("decoded", Rate, mono)));
    EXPECT_GT(*std::ranges::max_element(streamed), 0.3f);

    // Each channel reads its own window from the file, rather than both reading theirs again for every block: a window
    // for every 32768 samples that either plays, and a few at the ends of the loop.
    const int64_t samplesPlayed = (Seconds * 125 + Seconds * 75) * Rate / 100;
    EXPECT_LE(track->WindowReads() - readsBefore, samplesPlayed / AudioClip::StreamedSamples + 8);
}

} // namespace
} // namespace Engine
