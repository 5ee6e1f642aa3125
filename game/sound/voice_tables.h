// What the players say, and the files of the table's other sounds. All lie in the resource folder "Sounds".
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace KT4PDDZ_NAMESPACE {

namespace sound {

inline constexpr char kWaitingMusic[] = "bg_wait.ogg";
inline constexpr char kPlayingMusic[] = "bg_playing.ogg";
inline constexpr char kPlayingEffect[] = "bg_playing2.ogg";
inline constexpr char kGameStart[] = "game_start.ogg";
inline constexpr char kDeal[] = "fapai_001.ogg";
inline constexpr char kPlayByHand[] = "chupai.ogg";
inline constexpr char kPlayAutomatic[] = "beichupai01.ogg";
inline constexpr char kSequence[] = "shunzi.ogg";
inline constexpr char kPlane[] = "feiji.ogg";
inline constexpr char kBomb[] = "zhadan.ogg";
inline constexpr char kWarning[] = "cuowu02.ogg";
inline constexpr char kClockAlert[] = "daoshu5.wav";
inline constexpr char kWin[] = "Win.ogg";
inline constexpr char kLose[] = "Lose.ogg";

// Played by the screens.
inline constexpr char kClick[] = "shubiaodianji.wav";
inline constexpr char kPickCard[] = "choupai.ogg";
inline constexpr char kMenuUnfold[] = "fan_unfold.ogg";
inline constexpr char kMenuFold[] = "fan_fold.ogg";

// The voice of a chat phrase.
inline std::string PhraseFile(int soundId) {
    return std::to_string(soundId) + ".ogg";
}

}  // namespace sound

enum class Gender { Male, Female };

// One line, recorded for both genders.
struct Voice {
    std::string_view word{};
    std::string_view extension = ".wav";

    // Empty for a row without a word.
    std::string File(Gender gender) const {
        if (word.empty()) return {};
        return std::string(gender == Gender::Male ? "Man_" : "Woman_").append(word).append(extension);
    }
};

// clang-format off
// By face - 1.
inline constexpr std::array<Voice, 15> sm_arrCardSound{{
    {"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}, {"8"}, {"9"}, {"10"}, {"11"}, {"12"}, {"13"}, {"14"}, {"15"}}};
inline constexpr std::array<Voice, 15> sm_arrPairSound{{
    {"dui1"}, {"dui2"}, {"dui3"}, {"dui4"}, {"dui5"}, {"dui6"}, {"dui7"}, {"dui8"}, {"dui9"}, {"dui10"},
    {"dui11"}, {"dui12"}, {"dui13"}, {"dui14", ".mp3"}, {"dui15", ".mp3"}}};

// By hand type - 1. Singles and pairs are called by their face.
inline constexpr std::array<Voice, 10> sm_arrHandTypeSound{{
    {}, {"shunzi"}, {}, {"liandui"}, {"sange"}, {"sanshun"}, {"sandaiyidui"}, {"feiji"}, {"zhadan"}, {"wangzha"}}};
// clang-format on

inline constexpr std::array<Voice, 1> sm_arrSoundMingPai{{{"mingpai"}}};

// In these three the refusal comes last. The robs: the first, a later one, the caller's robbing back.
inline constexpr std::array<Voice, 2> sm_arrSoundCall{{{"jiaodizhu"}, {"bujiao"}}};
inline constexpr std::array<Voice, 4> sm_arrSoundRob{{{"qiangdizhu0"}, {"qiangdizhu1"}, {"qiangdizhu2"}, {"buqiang"}}};
inline constexpr std::array<Voice, 2> sm_arrSoundRise{{{"jiabei"}, {"bujiabei"}}};

inline constexpr std::array<Voice, 4> sm_arrSoundPass{{{"buyao1"}, {"buyao2"}, {"buyao3"}, {"buyao4"}}};

// By the number of plays in a row that the hand tops, less one.
inline constexpr std::array<Voice, 3> sm_arrSoundDaNi{{{"dani1"}, {"dani2"}, {"dani3"}}};

}  // namespace KT4PDDZ_NAMESPACE
