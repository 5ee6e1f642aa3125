// Times the hint search and the packet cipher. Prints, in seconds:
//     hint <the slowest search>
//     encipher|decipher <body size> <a whole packet> <bare TEA over as many blocks, chained> <the same, unchained>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <random>

#include "game/cards/hints.h"
#include "hall/transport/packet/base_protocol_handler.h"
#include "hall/transport/packet/outer_packet.h"
#include "tests/support/game/card_text.h"

namespace {

using namespace KT4PDDZ_NAMESPACE;
namespace tea = common::tea;

constexpr double kUnmeasured = std::numeric_limits<double>::infinity();

double CpuSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// The mean of `runs` calls. The work answers a pointer to what it made, which the compiler must then really make.
template <class Work>
double Time(int runs, Work work) {
    const double start = CpuSeconds();
    for (int run = 0; run < runs; ++run) asm volatile("" : : "r"(work()) : "memory");
    return (CpuSeconds() - start) / runs;
}

// The lowest play of every type and length, since that leaves the most answers.
std::vector<STRUCT_CARD_HAND> PlaysToBeat() {
    constexpr std::string_view kRunFaces = "3456789TJQKA";
    std::vector<STRUCT_CARD_HAND> plays;
    for (int width = 1; width <= kMaxBombCards; ++width) {
        std::string run;
        std::string pairs;
        for (size_t length = 0; length < kRunFaces.size(); ++length) {
            run.append(width, kRunFaces[length]);
            pairs.append(kPairCards, kRunFaces[kRunFaces.size() - 1 - length]);
            if (run.size() <= kMaxHandCards) plays.push_back(test::Hand(run));
            if (width == kTripleCards && (run + pairs).size() <= kMaxHandCards)
                plays.push_back(test::Hand(run + pairs));
        }
    }
    std::erase_if(plays, [](const auto& play) { return play.type == ENM_HAND_TYPE::Invalid; });
    return plays;
}

// Landlords' hands: the richest in triples, pairs and bombs, and a thousand as they are dealt.
std::vector<STRUCT_CARD_SET> Hands() {
    constexpr int kDeals = 1000;
    std::vector hands{test::Cards("444 555 666 777 888 999 TTT JJJ QQQ KKK AAA"),
                      test::Cards("333 444 555 666 777 888 999 TT JJ QQ KK AA 22"),
                      test::Cards("33 44 55 66 77 88 99 TT JJ QQ KK AAA 2222 wwWW"),
                      test::Cards("44444 55555 66666 77777 88888 9999 wwWW")};
    std::string deck = "wwWW";
    for (const char face : std::string_view("3456789TJQKA2")) deck.append(kMaxBombCards, face);
    std::mt19937 random;
    for (int deal = 0; deal < kDeals; ++deal) {
        std::ranges::shuffle(deck, random);
        hands.push_back(test::Cards(deck.substr(0, kMaxHandCards)));
    }
    for (STRUCT_CARD_SET& hand : hands) std::shuffle(hand.codes.begin(), hand.codes.begin() + hand.count, random);
    return hands;
}

void MeasureHints() {
    constexpr int kRounds = 5;
    const auto plays = PlaysToBeat();
    std::vector<STRUCT_CARD_HAND> hints;
    double slowest = 0;
    for (const STRUCT_CARD_SET& hand : Hands()) {
        for (const STRUCT_CARD_HAND& play : plays) {
            double best = kUnmeasured;
            for (int round = 0; round < kRounds; ++round) {
                best = std::min(best, Time(1, [&] { return (hints = FindHints(hand, play)).data(); }));
            }
            slowest = std::max(slowest, best);
        }
    }
    std::printf("hint %g\n", slowest);
}

// TEA and nothing else, in place and in host order. Unchained, the processor can work on two blocks at once, which the
// packets' mode rules out.
template <bool chained>
[[gnu::noipa]] const void* BareTea(std::span<uint32_t> words, std::array<uint32_t, 4> key) {
    constexpr uint32_t kDelta = 0x9E3779B9;
    uint32_t y = 0;
    uint32_t z = 0;
    for (size_t at = 0; at < words.size(); at += 2) {
        y = words[at] ^ (chained ? y : 0);
        z = words[at + 1] ^ (chained ? z : 0);
        uint32_t sum = 0;
        for (int cycle = 0; cycle < tea::kCycles; ++cycle) {
            sum += kDelta;
            y += ((z << 4) + key[0]) ^ (z + sum) ^ ((z >> 5) + key[1]);
            z += ((y << 4) + key[2]) ^ (y + sum) ^ ((y >> 5) + key[3]);
        }
        words[at] = y;
        words[at + 1] = z;
    }
    return words.data();
}

// The best of many short rounds, taken in turn with the bare loop's, so that both meet the same machine.
template <class Work>
void CompareWithBareTea(const char* name, size_t bodySize, Work work) {
    constexpr int kRounds = 500;
    constexpr size_t kBytesPerRound = 32 * 1024;
    const auto runs = static_cast<int>(kBytesPerRound / bodySize);
    std::vector<uint32_t> words(tea::CipherSize(bodySize) / sizeof(uint32_t));
    double packet = kUnmeasured;
    double chained = kUnmeasured;
    double unchained = kUnmeasured;
    for (int round = 0; round < kRounds; ++round) {
        packet = std::min(packet, Time(runs, work));
        chained = std::min(chained, Time(runs, [&] { return BareTea<true>(words, {1, 2, 3, 4}); }));
        unchained = std::min(unchained, Time(runs, [&] { return BareTea<false>(words, {1, 2, 3, 4}); }));
    }
    std::printf("%s %zu %g %g %g\n", name, bodySize, packet, chained, unchained);
}

void MeasureCipher(size_t bodySize) {
    constexpr size_t kRoomForHead = 64;
    const std::array<uint8_t, tea::kKeySize> key{1, 2, 3, 4};
    const LxGame::OuterHead head{.flags = LxGame::kSendEnciphered};
    const std::vector<uint8_t> body(bodySize, 'k');
    std::vector<uint8_t> buffer(bodySize + kRoomForHead);
    std::span<const uint8_t> packet;
    std::optional<std::vector<uint8_t>> decoded;
    CompareWithBareTea("encipher", bodySize,
                       [&] { return (packet = LxGame::EncodeOuterPacket(head, body, key, buffer)).data(); });
    CompareWithBareTea("decipher", bodySize, [&] { return &(decoded = LxGame::DecodeOuterPacket(packet, key)); });
    if (decoded != body) std::abort();
}

}  // namespace

int main() {
    MeasureHints();
    for (const size_t bodySize : {64, 1024, 16384}) MeasureCipher(bodySize);
}
