#include "platform/engine/backend/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "common/atomic_file.h"
#include "platform/engine/resources/bad_resource.h"
#include "platform/engine/resources/file_paths.h"
#include "platform/log/log.h"

namespace engine {
namespace {

// The form of the game's own sounds. Any other would have the music resampled all the while it plays.
constexpr int kSampleRate = 22050;
constexpr int kMono = 1;
constexpr int kBufferSamples = 1024;
constexpr int kAnyChannel = -1;
constexpr int kAllChannels = -1;
constexpr int kForEver = -1;

bool InitialiseAudio() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Asked for a sound card that is not there, ALSA fills the terminal with complaints. Sound servers need none.
    std::error_code ignored;
    if (!std::filesystem::exists("/dev/snd", ignored)) SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

std::string FindSound(const std::string& name) {
    std::string path = FilePaths::Shared().Find(name);
    if (path.empty()) ReportBadResource("sound", name);
    return path;
}

// A decoder may read a sound file no further than this beyond what it has to, or else every read and seek fails, and
// so does the opening or the decoding. Looking for the end of a stream, one goes back over what lies behind its last
// page again and again, so that junk at the end of a file takes a time that grows with its square (a second for 16 MiB
// of it). A track opens in kilobytes, and a chain of dozens in a few megabytes.
constexpr std::size_t kSearchReads = std::size_t{16} << 20;

struct SoundFile {
    SDL_RWops* file;
    std::size_t readLimit;
    std::size_t read = 0;
};

SoundFile& SoundFileOf(SDL_RWops* stream) {
    return *static_cast<SoundFile*>(stream->hidden.unknown.data1);
}

Sint64 SoundFileSize(SDL_RWops* stream) {
    return SDL_RWsize(SoundFileOf(stream).file);
}

Sint64 SeekSoundFile(SDL_RWops* stream, Sint64 offset, int whence) {
    const SoundFile& sound = SoundFileOf(stream);
    return sound.read > sound.readLimit ? SDL_SetError("sound file read too far")
                                        : SDL_RWseek(sound.file, offset, whence);
}

std::size_t ReadSoundFile(SDL_RWops* stream, void* to, std::size_t size, std::size_t count) {
    SoundFile& sound = SoundFileOf(stream);
    if (sound.read > sound.readLimit) {
        SDL_SetError("sound file read too far");
        return 0;
    }
    const std::size_t items = SDL_RWread(sound.file, to, size, count);
    sound.read += items * size;
    return items;
}

std::size_t WriteSoundFile(SDL_RWops* /*stream*/, const void* /*from*/, std::size_t /*size*/, std::size_t /*count*/) {
    return 0;
}

int CloseSoundFile(SDL_RWops* stream) {
    const std::unique_ptr<SoundFile> sound(&SoundFileOf(stream));
    SDL_FreeRW(stream);
    return SDL_RWclose(sound->file);
}

// What the decoder has to read: the header of music that it opens, or the whole of an effect that it decodes.
enum class Decoding { Opening, Whole };

// Null for a file above `sizeLimit`. The stream is ours to close, because SDL_mixer leaks it when the file is damaged.
SDL_RWops* OpenSoundFile(const std::string& path, std::uintmax_t sizeLimit, Decoding decoding) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > sizeLimit) return nullptr;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    SDL_RWops* stream = file ? SDL_AllocRW() : nullptr;
    if (!stream) {
        if (file) SDL_RWclose(file);
        return nullptr;
    }
    stream->size = SoundFileSize;
    stream->seek = SeekSoundFile;
    stream->read = ReadSoundFile;
    stream->write = WriteSoundFile;
    stream->close = CloseSoundFile;
    const std::size_t mustRead = decoding == Decoding::Whole ? static_cast<std::size_t>(size) : 0;
    stream->hidden.unknown.data1 = new SoundFile{.file = file, .readLimit = mustRead + kSearchReads};
    return stream;
}

// An effect is decoded whole, so a file above the bound of a sound is not even opened.
EffectCache::Chunk DecodeEffect(const std::string& path) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        OpenSoundFile(path, common::kSoundReadLimit, Decoding::Whole), SDL_RWclose);
    return EffectCache::Chunk(stream ? Mix_LoadWAV_RW(stream.get(), SDL_FALSE) : nullptr);
}

int ToMixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

Mixer::Mixer()
    : m_initialised(InitialiseAudio()),
      m_open(m_initialised && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kMono, kBufferSamples) == 0),
      m_effects(kEffectBudget, [this](const Mix_Chunk& chunk) { return IsSounding(chunk); }) {
    if (m_open) {
        Mix_AllocateChannels(kChannels);
    } else {
        platform::Log(platform::LogLevel::Info, "engine", "no audio device: the game runs silent");
    }
}

Mixer::~Mixer() {
    StopMusic();
    m_effects.Clear();
    if (m_open) Mix_CloseAudio();
    if (m_initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::PlayMusic(const std::string& name, bool loop) {
    StopMusic();
    const std::string path = FindSound(name);
    if (path.empty() || !m_open) return;
    m_musicFile.reset(OpenSoundFile(path, common::kMusicReadLimit, Decoding::Opening));
    if (m_musicFile) m_music.reset(Mix_LoadMUS_RW(m_musicFile.get(), SDL_FALSE));
    if (!m_music) {
        m_musicFile.reset();
        return ReportBadResource("sound", name);
    }
    SoundFileOf(m_musicFile.get()).readLimit = std::numeric_limits<std::size_t>::max();  // read as it plays
    Mix_PlayMusic(m_music.get(), loop ? kForEver : 1);
    m_musicPaused = false;  // as new music is, even after a pause
    FollowMusicState();
}

void Mixer::StopMusic() {
    m_music.reset();
    m_musicFile.reset();
}

void Mixer::SetMusicPaused(bool paused) {
    m_musicPaused = paused;
    FollowMusicState();
}

void Mixer::FollowMusicState() const {
    if (m_open) m_musicPaused || m_musicSilent ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Mixer::PlayEffect(const std::string& name, int id) {
    Mix_Chunk* chunk = m_effects.Find(name);
    if (!chunk) {
        if (m_overlong.contains(name)) return;
        const std::string path = FindSound(name);
        if (path.empty() || !m_open) return;
        EffectCache::Chunk decoded = DecodeEffect(path);
        if (decoded && decoded->alen > kLongestEffect) {
            m_overlong.insert(name);
            decoded.reset();
        }
        if (!decoded) return ReportBadResource("sound", name);
        chunk = m_effects.Add(name, std::move(decoded));
    }
    const int channel = Mix_PlayChannel(kAnyChannel, chunk, 0);
    if (channel >= 0) m_effectIdByChannel[static_cast<std::size_t>(channel)] = id;
}

// A paused channel counts as sounding.
bool Mixer::IsSounding(const Mix_Chunk& chunk) const {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == &chunk) return true;
    }
    return false;
}

void Mixer::StopEffect(int id) const {
    const auto found = std::ranges::find(m_effectIdByChannel, id);
    if (m_open && found != m_effectIdByChannel.end())
        Mix_HaltChannel(static_cast<int>(found - m_effectIdByChannel.begin()));
}

void Mixer::StopAllEffects() const {
    if (m_open) Mix_HaltChannel(kAllChannels);
}

void Mixer::SetEffectsPaused(bool paused) const {
    if (m_open) paused ? Mix_Pause(kAllChannels) : Mix_Resume(kAllChannels);
}

void Mixer::SetVolumes(float music, float effects) {
    m_musicSilent = ToMixerVolume(music) == 0;
    FollowMusicState();
    if (!m_open) return;
    Mix_VolumeMusic(ToMixerVolume(music));
    Mix_Volume(kAllChannels, ToMixerVolume(effects));
}

}  // namespace engine
