// The game process's readers of configuration texts: scene lists, dates and times of day.
#include <algorithm>
#include <cstring>
#include <vector>

#include "common/numbers.h"
#include "hall/runtime/modules/game_process.h"

namespace LxGame {
namespace {

// mktime also returns -1 when it fails, so callers see one value for both an empty text and a time
// that cannot be represented.
constexpr time_t kNoTime = -1;
constexpr int kAnyScene = -1;

// One number for each token of the text; 0 for a token that is none.
std::vector<int> NumbersIn(const char* text, const char* delimiters) {
    std::vector<int> numbers;
    if (!text || !delimiters) return numbers;
    // Skips whole runs of delimiters, so with ":" both "10:30" and "10::30" give {10, 30}, and a
    // trailing delimiter adds no number.
    for (text += std::strspn(text, delimiters); *text; text += std::strspn(text, delimiters)) {
        const std::string token(text, std::strcspn(text, delimiters));
        numbers.push_back(common::LeadingNumber<int>(token));
        text += token.size();
    }
    return numbers;
}

int NumberAt(const std::vector<int>& numbers, size_t index, int fallback = 0) {
    return index < numbers.size() ? numbers[index] : fallback;
}

std::tm LocalEpoch() {
    const time_t epoch = 0;
    std::tm time{};
    localtime_r(&epoch, &time);
    return time;
}

}  // namespace

bool CGameProcess::IsSceneIDInStr(const char* list, int scene) const {
    return std::ranges::any_of(NumbersIn(list, " ,\t"), [scene](int id) { return id == kAnyScene || id == scene; });
}

time_t CGameProcess::CfgTimeStr2Int(const char* text, const char* delimiters) const {
    const std::vector<int> numbers = NumbersIn(text, delimiters);
    if (numbers.empty()) return kNoTime;
    std::tm time = LocalEpoch();
    // Adding to the local fields of the epoch cancels the zone offset: "1:30" becomes 5400, a
    // number of seconds rather than a moment of today. mktime carries values beyond their range,
    // such as 90 minutes.
    time.tm_hour += numbers[0];
    time.tm_min += NumberAt(numbers, 1);
    time.tm_sec += NumberAt(numbers, 2);
    return std::mktime(&time);
}

time_t CGameProcess::CfgDateStr2Int(const char* text, const char* delimiters) const {
    constexpr int kFirstTmYear = 1900;
    const std::vector<int> numbers = NumbersIn(text, delimiters);
    if (numbers.empty()) return kNoTime;
    std::tm time = LocalEpoch();
    // Here the fields are replaced, not added to, so the result is a moment in local time.
    // "2024-3" split at "-" gives tm_year 124, tm_mon 2 and tm_mday 1 at midnight, since a missing
    // month or day falls back to 1 and the clock to 0.
    time.tm_year = numbers[0] - kFirstTmYear;
    time.tm_mon = NumberAt(numbers, 1, 1) - 1;
    time.tm_mday = NumberAt(numbers, 2, 1);
    time.tm_hour = NumberAt(numbers, 3);
    time.tm_min = NumberAt(numbers, 4);
    time.tm_sec = NumberAt(numbers, 5);
    return std::mktime(&time);
}

}  // namespace LxGame
