// The codes that stand for faces in a chat line. A code's place in the table is the index of its picture.
#pragma once

#include <array>
#include <string_view>

inline constexpr auto kEmoticonCodes = std::to_array<std::string_view>({
    "/wx",    "/pz",  "/se",  "/fd",   "/dy",   "/ll",  "/hx",   "/bz",    "/shui",  "/dk",  "/gg",   "/fn",
    "/tp",    "/cy",  "/jy",  "/ng",   "/kuk",  "/lh",  "/zk",   "/tu",    "/tx",    "/ka",  "/baiy", "/am",
    "/jie",   "/kun", "/jk",  "/liuh", "/hanx", "/db",  "/fend", "/zhm",   "/yiw",   "/xu",  "/yun",  "/zhem",
    "/shuai", "/kl",  "/qda", "/zj",   "/ch",   "/kb",  "/gz",   "/qdl",   "/huanx", "/zhh", "/yhh",  "/hq",
    "/bs",    "/wq",  "/kkl", "/yx",   "/qq",   "/xia", "/kel",  "/cd",    "/xg",    "/pj",  "/lq",   "/pp",
    "/kf",    "/fan", "/zt",  "/mg",   "/dx",   "/sa",  "/ax",   "/xs",    "/dg",    "/sd",  "/zhd",  "/xd",
    "/zuq",   "/pc",  "/bb",  "/yl",   "/ty",   "/lw",  "/yb",   "/qiang", "/ru",    "/ws",  "/shl",  "/bq",
    "/gy",    "/qt",  "/cj",  "/ain",  "/N",    "/K",   "/aiq",  "/fw",    "/tia",   "/fad", "/uh",   "/zq",
    "/kt",    "/ht",  "/ts",  "/hs",   "/jd",   "/jw",  "/xw",   "/ztj",   "/ytj",
});
static_assert(kEmoticonCodes.size() == 105);
