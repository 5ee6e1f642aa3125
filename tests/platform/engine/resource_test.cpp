/*
 * Checks how pictures, sheets, layouts, fonts and sounds are loaded, kept and dropped, and above
 * all what becomes of missing, damaged or oversized files. A bad file is to give one line in the
 * log, however often it is used, while the rest goes on working. Pictures, FilePaths and
 * AudioPlayer are shared objects that remember what they have met, so a test that goes through
 * several rounds clears them in between. A background load is started first, then frames are
 * stepped until its callback has run.
 */
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>

#include "common/atomic_file.h"
#include "common/byte_writer.h"
#include "platform/engine/backend/mixer.h"
#include "platform/engine/resources/bad_resource.h"
#include "platform/engine/resources/file_paths.h"
#include "tests/platform/engine/engine_fixture.h"

namespace engine {
namespace {

using ResourceTest = EngineTest;

TEST_F(ResourceTest, SearchPathsAreTriedInOrderBeforeTheRoot) {
    // Each file holds its own path, so the text that is read tells which of them was found.
    for (const char* name : {"a", "one/a", "two/a", "two/b", "c"}) m_resources.Write(name, name);
    FilePaths& paths = FilePaths::Shared();
    paths.SetSearchPaths({"one", "two"});
    EXPECT_EQ(paths.Read("a"), "one/a");
    EXPECT_EQ(paths.Read("b"), "two/b");
    EXPECT_EQ(paths.Read("c"), "c");
    // A folder of that name exists, but it is not a file to read.
    EXPECT_EQ(paths.Read("one"), std::nullopt);
}

// Sparse files, which take no room on the disk.
TEST_F(ResourceTest, AFileAboveTheBoundOfItsKindIsNotRead) {
    const auto makeFile = [&](const char* name, std::uintmax_t size) {
        // Written empty and then stretched, so the bytes are zeros that were not written out.
        std::filesystem::resize_file(m_resources.Write(name, ""), size);
    };
    makeFile("large.png", common::kLayoutReadLimit + 1);
    makeFile("large.json", common::kLayoutReadLimit + 1);
    makeFile("huge.PNG", common::kPictureReadLimit + 1);
    // The wide type is needed: 100 GiB does not fit in 32 bits.
    makeFile("vast.png", std::uintmax_t{100} << 30);
    FilePaths& paths = FilePaths::Shared();
    // The same size passes for a picture and fails for a layout, so the bound goes by the kind of
    // file.
    EXPECT_EQ(paths.Read("large.png")->size(), common::kLayoutReadLimit + 1);
    EXPECT_EQ(paths.Read("large.json"), std::nullopt);
    EXPECT_EQ(paths.Read("huge.PNG"), std::nullopt);

    m_scene->AddNew<Sprite>("vast.png");
    EXPECT_EQ(m_log.Errors(), std::vector<std::string>{"engine: missing or damaged picture: vast.png"});
}

TEST_F(ResourceTest, SpritesOutlastTheirSheet) {
    Pictures& pictures = Pictures::Shared();
    ASSERT_TRUE(pictures.LoadSheet("flag.plist"));
    // Loads are not counted: the single UnloadSheet below undoes both.
    ASSERT_TRUE(pictures.LoadSheet("flag.plist"));
    const Ref<Frame> right = pictures.FindFrame("right");
    m_scene->AddChild(Sprite::FromFrame("right"));
    pictures.UnloadSheet("flag.plist");
    pictures.DropUnusedImages();
    m_stage.StepFrames();
    EXPECT_EQ(Sprite::FromFrame("right"), nullptr);
    // The frame is 20 x 20 and the sprite's middle is at the origin, so it covers the points up to
    // (10, 10).
    EXPECT_EQ(m_stage.PixelAt({5, 5}), kBlue);
    EXPECT_EQ(right->GetImage().RefCount(), 1) << "the picture goes with the last frame that shows it";
}

TEST_F(ResourceTest, LoadingASheetAgainBringsBackItsDroppedFrames) {
    Pictures& pictures = Pictures::Shared();
    pictures.LoadSheet("flag.plist");
    // Holding this frame keeps it from being dropped, while the right one, which nobody holds,
    // goes.
    const Ref<Frame> shown = pictures.FindFrame("left");
    pictures.DropUnusedFrames();
    EXPECT_FALSE(pictures.HasFrame("right"));
    pictures.LoadSheet("flag.plist");
    EXPECT_TRUE(pictures.HasFrame("right"));
    // The frame still in use is the same object as before, so what already shows it and what asks
    // for it later share one.
    EXPECT_EQ(pictures.FindFrame("left"), shown.Get());
}

TEST_F(ResourceTest, ASheetIsDecodedOnAnotherThreadAndComesInWithALaterFrame) {
    Pictures& pictures = Pictures::Shared();
    int done = 0;
    pictures.LoadSheetsInBackground({"flag.plist"}, *m_scene, [&] { ++done; });
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(pictures.HasFrame("left"));
    ASSERT_TRUE(m_stage.WaitUntil([&] { return done == 1; }));
    EXPECT_TRUE(pictures.HasFrame("left"));
    pictures.LoadSheetsInBackground({"flag.plist"}, *m_scene, [&] { ++done; });
    // With the sheet already in, the callback runs before the call returns. The frames stepped
    // below make sure that it does not run a second time.
    EXPECT_EQ(done, 2) << "what is in needs no wait";
    m_stage.StepFrames(2);
    EXPECT_EQ(done, 2);
}

// Its sheet's frames go with its one line, and the decoder, which has its own say on standard error, sees it once.
TEST_F(ResourceTest, APictureThatCannotBeDecodedIsNamedOnceAndNotDecodedAgain) {
    const std::string picture = m_resources.Read("flag.png");
    m_resources.Write("flag.png", picture.substr(0, picture.size() / 2));
    Pictures& pictures = Pictures::Shared();
    // The capture starts before the load, because the decoding happens on another thread from then
    // on.
    testing::internal::CaptureStderr();
    int done = 0;
    pictures.LoadSheetsInBackground({"flag.plist"}, *m_scene, [&] { ++done; });
    // The callback runs even when the picture turns out bad, so whoever waits for the load is not
    // left waiting.
    ASSERT_TRUE(m_stage.WaitUntil([&] { return done == 1; }));
    EXPECT_FALSE(pictures.LoadSheet("flag.plist"));
    EXPECT_EQ(Sprite::FromFrame("left"), nullptr);
    m_scene->AddNew<Sprite>("right");
    m_scene->AddNew<NineSlice>("left", Size(50, 50));
    // The sheet itself can be read, so the names of its frames are known. The left and right ones
    // are put down to the picture, but this one belongs to no sheet and gets a line of its own.
    EXPECT_EQ(Sprite::FromFrame("top"), nullptr) << "no frame of that sheet";
    EXPECT_EQ(pictures.LoadFile("flag.png"), nullptr);
    pictures.LoadSheetsInBackground({"flag.plist"}, *m_scene, [&] { ++done; });
    EXPECT_EQ(done, 2) << "nothing is left to decode";
    m_stage.StepFrames(2);
    const std::string decoderSaid = testing::internal::GetCapturedStderr();
    EXPECT_EQ(m_log.TakeErrors(),
              (Events{"engine: missing or damaged picture: flag.png", "engine: missing or damaged frame: top"}));
    EXPECT_EQ(decoderSaid, "");
}

// What its frames are called cannot be known, so a frame that no loaded sheet holds, and a picture that is neither a
// frame nor a file, are put down to it. Pictures that are there still show.
TEST_F(ResourceTest, AMissingOrCutSheetIsNamedAloneWhateverIsAskedOfIt) {
    const std::string sheet = m_resources.Read("flag.plist");
    // The empty text stands for a missing file, and the other is the first half of a good one.
    for (const std::string& contents : {std::string(), sheet.substr(0, sheet.size() / 2)}) {
        std::filesystem::remove(m_resources.File("flag.plist"));
        if (!contents.empty()) m_resources.Write("flag.plist", contents);
        Pictures& pictures = Pictures::Shared();
        EXPECT_FALSE(pictures.LoadSheet("flag.plist"));
        EXPECT_FALSE(pictures.LoadSheet("flag.plist"));
        EXPECT_EQ(Sprite::FromFrame("left"), nullptr);
        m_scene->AddNew<Sprite>("right");
        m_scene->AddNew<NineSlice>("right", Size(50, 50));
        EXPECT_TRUE(pictures.NumberedFrames("dot_", 1, 3).empty());
        m_scene->AddNew<Sprite>("green.png")->SetPosition({20, 20});
        EXPECT_EQ(m_stage.PixelAt({20, 20}), kGreen);
        EXPECT_EQ(m_log.TakeErrors(), Events{"engine: missing or damaged sheet: flag.plist"});
        m_scene->RemoveAllChildren();
        pictures.Clear();
        // Without this the second round would log nothing, since the sheet has already been named
        // as bad.
        ForgetBadResources();
    }
}

// A sheet whose frames do not all lie within its picture, as when the picture is an older or another one, is damaged:
// the frames that cannot be cut go with its line, and without a single frame it is not loaded at all.
TEST_F(ResourceTest, FramesOutsideTheirPictureGoWithTheLineOfTheirSheet) {
    Pictures& pictures = Pictures::Shared();
    for (const int width : {30, 10}) {
        WritePicture("flag.png", width, 20, [](int, int) { return 0xFFFF0000; });
        // The left frame spans x from 0 to 20 and the right one from 20 to 40. A picture 30 wide
        // holds the left one alone, and one 10 wide holds neither.
        const bool leftFits = width >= 20;
        EXPECT_EQ(pictures.LoadSheet("flag.plist"), leftFits) << width;
        EXPECT_EQ(pictures.IsSheetLoaded("flag.plist"), leftFits);
        EXPECT_EQ(pictures.HasFrame("left"), leftFits);
        m_scene->AddNew<Sprite>("right");
        m_scene->AddNew<NineSlice>("right", Size(50, 50));
        m_scene->AddNew<Sprite>("left");
        EXPECT_EQ(Sprite::FromFrame("right"), nullptr);
        // One line in both rounds, whether the sheet was loaded in part or not at all.
        EXPECT_EQ(m_log.TakeErrors(), Events{"engine: missing or damaged sheet: flag.plist"});
        m_scene->RemoveAllChildren();
        pictures.Clear();
        ForgetBadResources();
    }
}

// A pop-up closed before its sheets are in, and opened again: the picture is decoded once all the same.
TEST_F(ResourceTest, APictureThatCannotBeDecodedIsNotDecodedAgainWhenItsLoadWasDropped) {
    const std::string picture = m_resources.Read("flag.png");
    m_resources.Write("flag.png", picture.substr(0, picture.size() / 2));
    Pictures& pictures = Pictures::Shared();
    testing::internal::CaptureStderr();
    int done = 0;
    for (int opening = 0; opening < 3; ++opening) {
        pictures.LoadSheetsInBackground({"flag.plist"}, *m_scene, [&] { ++done; });
        // This timer on the owner brings the decoded pictures in and calls back, so removing it
        // drops the load. The decoding itself goes on, and FinishDecoding waits for its result.
        m_scene->Unschedule(Pictures::kLoadTimer);
        pictures.FinishDecoding();
    }
    // The first opening lost its callback with the timer. The second and third called back at
    // once, before their timer could be removed, which makes two.
    EXPECT_EQ(done, 2) << "the later ones find nothing to decode";
    EXPECT_EQ(pictures.LoadFile("flag.png"), nullptr);
    const std::string decoderSaid = testing::internal::GetCapturedStderr();
    EXPECT_EQ(m_log.TakeErrors(), Events{"engine: missing or damaged picture: flag.png"});
    EXPECT_EQ(decoderSaid, "");
}

// And a picture that decodes is kept as well: the later openings need no wait.
TEST_F(ResourceTest, APictureWhoseLoadWasDroppedIsNotDecodedAgain) {
    Pictures& pictures = Pictures::Shared();
    int done = 0;
    for (int opening = 0; opening < 3; ++opening) {
        pictures.LoadSheetsInBackground({"flag.plist"}, *m_scene, [&] { ++done; });
        m_scene->Unschedule(Pictures::kLoadTimer);
        pictures.FinishDecoding();
    }
    // As above, the first callback is dropped and the other two run at once, this time with the
    // frames in place.
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(pictures.HasFrame("left"));
    EXPECT_TRUE(m_log.TakeErrors().empty());
}

// Loaded at once afterwards, as a screen does, the sheet takes the picture that was decoded for it: the file is not
// read again.
TEST_F(ResourceTest, ASheetLoadedAtOnceTakesThePictureOfADroppedLoad) {
    Pictures& pictures = Pictures::Shared();
    pictures.LoadSheetsInBackground({"flag.plist"}, *m_scene, [] {});
    m_scene->Unschedule(Pictures::kLoadTimer);
    // The decoding must be over before the file is removed, or it might find nothing to read.
    pictures.FinishDecoding();
    std::filesystem::remove(m_resources.File("flag.png"));
    // With the file gone, this can succeed only with the picture kept from the dropped load.
    EXPECT_TRUE(pictures.LoadSheet("flag.plist"));
    EXPECT_TRUE(pictures.HasFrame("left"));
    EXPECT_TRUE(m_log.TakeErrors().empty());
}

TEST_F(ResourceTest, APictureIsDecodedFromMemory) {
    const std::string bytes = m_resources.Read("green.png");
    m_scene->AddChild(Sprite::FromImage(Image::FromBytes(bytes)));
    EXPECT_EQ(m_stage.PixelAt({5, 5}), kGreen);
    EXPECT_FALSE(Image::FromBytes(bytes.substr(0, bytes.size() / 2)));
}

TEST_F(ResourceTest, AMissingOrDamagedFileGivesOneLineThatNamesIt) {
    using Name = const std::string&;
    // How a kind of file is used, and contents that look right at first but fail later on.
    struct Case {
        std::function<void(Name)> use;
        std::string subtlyDamaged;
    };
    // The last contents of a row get further than plain rubbish: a bare signature, or text that
    // parses but does not hold together. The frame "wide" starts at 1 and is 2147483647 wide, so
    // its right edge does not fit in a 32-bit int. The glyph reaches from 30 to 50 in a picture 40
    // wide, and the bone names a parent that is not there.
    const std::vector<Case> cases{
        {[&](Name name) { m_scene->AddNew<Sprite>(name); }, "\x89PNG\r\n\x1a\n"},
        {[&](Name name) { m_scene->AddNew<NineSlice>(name, Size(50, 50)); }, "GIF89a"},
        {[&](Name name) { m_scene->AddNew<CharMapLabel>("12", name, Size(5, 5)); }, "BM"},
        {[](Name name) { Pictures::Shared().LoadSheet(name); },
         "<plist><dict><key>picture</key><string>flag.png</string><key>frames</key><dict><key>wide</key><array>"
         "<integer>1</integer><integer>0</integer><integer>2147483647</integer><integer>1</integer></array>"
         "</dict></dict></plist>"},
        {[](Name name) { EXPECT_EQ(LoadLayout(name), nullptr); },
         R"({"kind": "panel", "children": [{"kind": "knob"}]})"},
        {[](Name name) { EXPECT_EQ(LoadLayout(name), nullptr); }, R"({"kind": "panel", "position": "here"})"},
        {[&](Name name) { m_scene->AddNew<BitmapLabel>("1", name); },
         R"({"picture": "flag.png", "glyphs": {"1": [30, 0, 20, 20, 20]}})"},
        {[](Name name) { ArmatureLibrary::Shared().LoadAsync(name, {}); },
         R"({"name": "x", "bones": [{"parent": "y"}]})"},
        {[](Name name) { AudioPlayer::Shared().PlayEffect(name); }, "RIFF"},
        {[](Name name) { AudioPlayer::Shared().PlayMusic(name, true); }, "OggS"},
    };
    std::size_t files = 0;
    for (const Case& each : cases) {
        for (const std::string& contents : {std::string(), std::string("rubbish"), each.subtlyDamaged}) {
            // A fresh name for each round, because a file already named as bad would stay silent.
            const std::string name = "bad" + std::to_string(++files);
            if (!contents.empty()) m_resources.Write(name, contents);
            each.use(name);
            // The second use must add no line.
            each.use(name);
            m_stage.StepFrames();
            // Errors leaves the lines in place, unlike TakeErrors, so their number must keep pace
            // with the number of files.
            ASSERT_EQ(m_log.Errors().size(), files) << name;
            EXPECT_TRUE(m_log.Errors().back().ends_with(name));
        }
    }
    EXPECT_EQ(m_stage.PixelAt({1, 1}), kBlack);
}

TEST_F(ResourceTest, WithoutItsFontALabelIsEmpty) {
    std::filesystem::remove(m_resources.File("fonts/default.ttc"));
    m_resources.Write("fonts/Broken.ttf", "rubbish");
    // There is no font file for this name, so the label turns to the default one, and that is the
    // file the log names.
    EXPECT_EQ(m_scene->AddNew<Label>("text", "Arial", 20)->GetSize(), Size());
    m_scene->AddNew<Label>("text", "Broken", 20)->SetBox({10, 10});
    m_stage.Draw();
    EXPECT_EQ(m_log.Errors(), (Events{"engine: missing or damaged font: fonts/default.ttc",
                                      "engine: missing or damaged font: fonts/Broken.ttf"}));
}

// Thirty seconds of 8-bit mono at 8 kHz.
std::string LongWave() {
    using std::string_literals::operator""s;
    // The suffix keeps the zero bytes in the header, at which a plain literal would end. The
    // header also states sizes, so a change to the 240,000 samples (30 s x 8000) needs a change
    // there too.
    return "RIFF\xA4\xA9\x03\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\x80\xA9\x03\0"s +
           std::string(240000, '\x80');
}

// Four seconds, as above: 176,400 bytes once the mixer has them.
std::string ShortWave() {
    using std::string_literals::operator""s;
    // 32,000 samples at 8000 a second make the four seconds. The mixer's 176,400 bytes come to
    // 44,100 for each of them.
    return "RIFF\x24\x7D\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\0\x7D\0\0"s +
           std::string(32000, '\x80');
}

TEST_F(ResourceTest, EffectsAreStoppedByIdAndMusicPausesAndEnds) {
    m_resources.Write("Sounds/long.wav", LongWave());
    AudioPlayer& audio = AudioPlayer::Shared();
    audio.SetEffectsVolume(0.5F);
    audio.PlayMusic("long.wav", true);
    const int first = audio.PlayEffect("long.wav");
    // This frees the channel for the next effect, so the old id and a new one have shared a
    // channel when the old id is stopped again.
    audio.StopEffect(first);
    audio.PlayEffect("long.wav");
    audio.PlayEffect("long.wav");
    audio.StopEffect(first);
    EXPECT_EQ(Mix_Playing(-1), 2) << "an old id does not stop the effect that took its channel";
    // A volume of -1 asks for the present value and changes nothing.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);

    audio.PauseMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    audio.ResumeMusic();
    // Stopping the effects must leave the music running.
    audio.StopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());

    audio.SetMusicVolume(0);
    EXPECT_TRUE(Mix_PausedMusic()) << "music that nobody hears is not decoded";
    // There are now two reasons for silence, the volume and the pause. Music runs when neither
    // holds, so turning the volume up is not enough until ResumeMusic has been called.
    audio.PauseMusic();
    audio.SetMusicVolume(0.5F);
    EXPECT_TRUE(Mix_PausedMusic()) << "turning it up does not undo a pause";
    audio.ResumeMusic();
    EXPECT_FALSE(Mix_PausedMusic());
    audio.SetMusicVolume(0);
    audio.PlayMusic("long.wav", true);
    EXPECT_TRUE(Mix_PlayingMusic() && Mix_PausedMusic()) << "new music waits for the volume too";
    audio.SetMusicVolume(1);
    EXPECT_FALSE(Mix_PausedMusic());
    audio.StopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
}

// What is kept plays again without its file, and what was dropped is read again.
TEST_F(ResourceTest, DecodedEffectsAreKeptWithinABudgetButNotDroppedWhileTheySound) {
    constexpr std::size_t kDecodedShortWave = 176400;
    // One more wave than the budget holds, rounded down, so these alone are enough to push out
    // whatever is neither in use nor recent.
    const std::size_t others = Mixer::kEffectBudget / kDecodedShortWave + 1;
    for (std::size_t wave = 0; wave < others; ++wave)
        m_resources.Write("w" + std::to_string(wave) + ".wav", ShortWave());
    for (const char* name : {"oldest.wav", "sounding.wav", "recent.wav"}) m_resources.Write(name, ShortWave());
    AudioPlayer& audio = AudioPlayer::Shared();
    // Stopped at once, so that nothing but its age decides whether it is kept.
    audio.StopEffect(audio.PlayEffect("oldest.wav"));
    audio.PlayEffect("sounding.wav");
    for (std::size_t wave = 0; wave < others; ++wave) {
        audio.StopEffect(audio.PlayEffect("w" + std::to_string(wave) + ".wav"));
        // Played again after each new wave, it stays among the latest used and outlasts waves that
        // were loaded after it.
        audio.StopEffect(audio.PlayEffect("recent.wav"));
    }
    // From here on, reading a file again fails, so an effect that still plays must come from what
    // was kept.
    for (const char* name : {"oldest.wav", "sounding.wav", "recent.wav"}) m_resources.Write(name, "rubbish");
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.StopAllEffects();
    // The oldest was dropped and now meets rubbish, so it is named in the log. The other two play,
    // which gives the count of two below.
    for (const char* name : {"sounding.wav", "recent.wav", "oldest.wav"}) audio.PlayEffect(name);
    EXPECT_EQ(m_log.Errors(), Events{"engine: missing or damaged sound: oldest.wav"});
    EXPECT_EQ(Mix_Playing(-1), 2);
}

// Eight-bit mono at 8 kHz, whose header says that it holds `data` bytes: the rest of the file, which is sparse.
void WriteSparseWave(const test::TempDir& folder, const std::string& name, std::uint32_t data) {
    common::ByteWriter header(common::ByteOrder::Little);
    // The first size counts what follows it: 36 bytes of header and then the samples. With the 8
    // bytes before, the header is 44 long. The sum is taken in 32 bits, so data must stay at least
    // 36 below their limit.
    header.Text("RIFF").U32(data + 36).Text("WAVEfmt ").U32(16).U16(1).U16(1).U32(8000).U32(8000).U16(1).U16(8);
    header.Text("data").U32(data);
    // The sum is widened first, so that a size near the 32-bit limit does not wrap round.
    std::filesystem::resize_file(folder.Write(name, common::AsText(header.View())),
                                 std::uintmax_t{data} + header.View().size());
}

// A hostile install that would take gigabytes for every voice.
TEST_F(ResourceTest, AnEffectAboveTheBoundOfASoundIsNotDecoded) {
    // With the 44 bytes of header the file is a single byte above the bound.
    WriteSparseWave(m_resources, "vast.wav", common::kSoundReadLimit - 44 + 1);
    AudioPlayer::Shared().PlayEffect("vast.wav");
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(m_log.Errors(), Events{"engine: missing or damaged sound: vast.wav"});
}

// Eight-bit mono at 8 kHz, some 22 MB once the mixer has it.
TEST_F(ResourceTest, AnEffectLongerThanAnyIsNotKept) {
    // 500 seconds at 8000 a second. At the mixer's 44,100 bytes a second that makes 22,050,000
    // bytes.
    const std::uint32_t data = 4'000'000;
    common::ByteWriter wave(common::ByteOrder::Little);
    wave.Text("RIFF").U32(data + 36).Text("WAVEfmt ").U32(16).U16(1).U16(1).U32(8000).U32(8000).U16(1).U16(8);
    wave.Text("data").U32(data).Text(std::string(data, '\x80'));
    m_resources.Write("hours.wav", std::string(common::AsText(wave.View())));
    AudioPlayer& audio = AudioPlayer::Shared();
    audio.PlayEffect("hours.wav");
    audio.PlayEffect("hours.wav");
    // Neither call plays it, and the second adds no line.
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(m_log.Errors(), Events{"engine: missing or damaged sound: hours.wav"});
}

// The game's own track with zeros after it, sparse: looking for the end of the stream through them, its decoder would
// take a second for 16 MiB, and hours for 2 GiB, as music or as an effect. Nor is a wave above the bound of music
// opened, which would open at once.
TEST_F(ResourceTest, SoundWithJunkAtItsEndOrMusicAboveTheBoundIsNamedAtOnce) {
    const std::optional<common::Bytes> track = common::ReadWholeFile(KESTR_ASSET_DIR "/Sounds/bg_wait.ogg");
    ASSERT_TRUE(track);
    const auto padded = [&](const char* name, std::uintmax_t size) {
        // Growing a file fills it with zeros, which here follow the end of the stream.
        std::filesystem::resize_file(m_resources.Write(name, common::AsText(*track)), size);
    };
    // 64 KiB of zeros are put up with. The next file, filled up to 16 MiB, is refused.
    padded("trailed.ogg", track->size() + (std::uintmax_t{64} << 10));
    padded("padded.ogg", std::uintmax_t{16} << 20);
    WriteSparseWave(m_resources, "vast.wav", common::kMusicReadLimit - 44 + 1);
    // Exactly at the bound, one byte less than the file before, and still played.
    WriteSparseWave(m_resources, "long.wav", common::kMusicReadLimit - 44);
    struct Case {
        const char* name;
        bool plays;
    };
    for (const Case& each :
         {Case{"trailed.ogg", true}, Case{"padded.ogg", false}, Case{"vast.wav", false}, Case{"long.wav", true}}) {
        AudioPlayer::Shared().PlayMusic(each.name, true);
        // A refused track also ends the one before it: nothing plays after padded.ogg, although
        // trailed.ogg had been playing.
        EXPECT_EQ(Mix_PlayingMusic() != 0, each.plays) << each.name;
        EXPECT_EQ(m_log.TakeErrors(),
                  each.plays ? Events() : Events{std::string("engine: missing or damaged sound: ") + each.name});
    }
    // The size is at the bound for effects and not above it, so it is the zeros that get this file
    // refused.
    padded("voice.ogg", common::kSoundReadLimit);
    AudioPlayer::Shared().PlayEffect("trailed.ogg");
    AudioPlayer::Shared().PlayEffect("voice.ogg");
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(m_log.TakeErrors(), Events{"engine: missing or damaged sound: voice.ogg"});
}

TEST_F(ResourceTest, WithoutAnAudioDeviceTheGameRunsSilent) {
    m_resources.Write("long.wav", LongWave());
    // SDL looks at this when it opens its audio, so it has to be set before the first sound is
    // asked for.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    AudioPlayer& audio = AudioPlayer::Shared();
    audio.PlayMusic("long.wav", true);
    // Without a device there is no effect to stop, and the id that comes back must still be
    // accepted.
    audio.StopEffect(audio.PlayEffect("long.wav"));
    audio.PauseAllEffects();
    unsetenv("SDL_AUDIODRIVER");
    // All the calls together give a single line, and no sound file is blamed for the missing
    // device.
    EXPECT_EQ(m_log.Lines(), Events{"engine: no audio device: the game runs silent"});
    EXPECT_EQ(m_stage.SoundsPlayed(), (Events{"long.wav", "long.wav"}));
}

}  // namespace
}  // namespace engine
