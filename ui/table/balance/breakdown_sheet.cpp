/*
 * Letters the multiple breakdown: the public factors and the doublings side by side above, and a
 * row with each player's product below. MakeBreakdownSheet makes the node and lets a short-lived
 * SheetWriter add the labels in three passes, none of which needs another's result. Rows are
 * counted in places, and Breakdown::order turns a place into a chair, so the names and figures
 * agree only while the landlord is last in that order. The upper part stands in fixed columns,
 * while the lower part measures its texts first and shifts its columns to fit.
 */
#include "ui/table/balance/breakdown_sheet.h"

#include <algorithm>
#include <limits>
#include <span>

#include "platform/engine/text/label.h"
#include "ui/table/balance/multiples.h"

using namespace engine;
using KT4PDDZ_NAMESPACE::kSeatCount;

namespace {

constexpr float kFontSize = 24;
constexpr float kBoxHeight = 35;
constexpr float kRowPitch = 40;
// Measured down from the top of the sheet.
constexpr float kFactorsTop = 35;
// Off the grid of the other rows, which lie at 75, 115, 155 and 195 under kFactorsTop.
constexpr float kRobRow = 130;
constexpr float kProductsTop = 235;

// The last place, 3 with four seats; the farmers fill places 0 to 2.
constexpr int kLandlordPlace = kSeatCount - 1;
constexpr const char* kNotCounted = "－";

constexpr Color kHeader{190, 112, 58};
constexpr Color kName{146, 69, 40};
constexpr Color kMinorName{159, 124, 95};
constexpr Color kPublicValue{15, 148, 208};
constexpr Color kFarmerValue{235, 108, 12};
constexpr Color kLandlordValue{5, 147, 68};
constexpr Color kTotal{222, 26, 23};

// A text starts at the left of a box of this width, which is centred on x.
struct Column {
    float x;
    float width;
    Color color;
};

constexpr Column kPublicHeader{150, 130, kHeader};
constexpr Column kDoublingHeader{500, 160, kHeader};
constexpr Column kFirstNames{50, 130, kName};
constexpr Column kFirstValues{135, 140, kPublicValue};
constexpr Column kSecondNames{220, 160, kMinorName};
constexpr Column kSecondValues{320, 160, kPublicValue};
constexpr Column kDoublerNames{500, 160, kName};
constexpr Column kFarmerDoublings{600, 160, kFarmerValue};
constexpr Column kLandlordDoubling{600, 130, kLandlordValue};

constexpr Column kProductDoublingHeader{310, 130, kHeader};
constexpr Column kProductTotalHeader{510, 130, kHeader};
constexpr Column kProductPublic{180, 130, kPublicValue};
constexpr Column kProductLandlord{240, 130, kLandlordValue};
constexpr Column kProductFarmers{320, 130, kFarmerValue};
constexpr Column kProductTotal{510, 130, kTotal};

std::string Times(int64_t factor) {
    return "x " + std::to_string(factor);
}

constexpr float kColumnGap = 16;

float LeftOf(const Column& column) {
    return column.x - column.width / 2;
}

Column Moved(Column column, float by) {
    column.x += by;
    return column;
}

float Widest(std::span<const std::string> texts) {
    float widest = 0;
    for (const std::string& text : texts) widest = std::max(widest, Label::Measure(text, "Arial", kFontSize).width);
    return widest;
}

// The column where it stands, or further right if the texts of the one before it reach into it.
Column After(const Column& column, const Column& before, std::span<const std::string> texts) {
    // The public multiple starts at 180 - 65 = 115 and the landlord's doubling at 240 - 65 = 175.
    // A multiple 40 wide needs 115 + 40 + 16 = 171, so the column stays; one 60 wide needs 191, so
    // it moves right by 16.
    return Moved(column, std::max(0.0F, LeftOf(before) + Widest(texts) + kColumnGap - LeftOf(column)));
}

float RowUnder(float header, int row) {
    // The header takes the first line, hence the one added: row 0 under a header at 235 lies at
    // 275, and row 3 at 395.
    return header + kRowPitch * static_cast<float>(row + 1);
}

class SheetWriter {
public:
    // The breakdown is held by reference, and m_multiples refers into it, so it must outlive the
    // writer.
    SheetWriter(Node& sheet, const Breakdown& breakdown)
        : m_sheet(sheet), m_breakdown(breakdown), m_multiples(breakdown.multiples) {}

    void WritePublicFactors() {
        Write(kPublicHeader, kFactorsTop, "公共倍数");
        Write(kFirstNames, RowUnder(kFactorsTop, 0), "初始");
        Write(kFirstValues, RowUnder(kFactorsTop, 0), Times(m_breakdown.baseMultiple));
        Write(kFirstNames, kRobRow, "抢地主");
        Write(kFirstValues, kRobRow, Times(m_multiples.robMult));

        // The spring and the task show kNotCounted until their flags are set, whatever factor the
        // record holds.
        const std::pair<const char*, std::string> factors[] = {
            {"炸弹", Times(m_multiples.bombMult)},
            {"春天", m_breakdown.springCounted ? Times(m_multiples.springMult) : kNotCounted},
            {"明牌", Times(m_multiples.mingPaiMult)},
            {"牌型", m_breakdown.taskMet ? Times(m_multiples.lastHandTaskMult) : kNotCounted},
        };
        for (int row = 0; const auto& [name, value] : factors) {
            const float y = RowUnder(kFactorsTop, row++);
            Write(kSecondNames, y, name);
            Write(kSecondValues, y, value);
        }
    }

    void WriteDoublings() {
        Write(kDoublingHeader, kFactorsTop, "加倍");
        for (int place = 0; place < kSeatCount; ++place) {
            const float y = RowUnder(kFactorsTop, place);
            Write(kDoublerNames, y, NameAt(place));
            // The landlord's own doubling has a field to itself. The entry of riseMult at his
            // chair stands for the farmers' sum, as TotalAt uses it, and would be the wrong figure
            // here.
            if (place == kLandlordPlace) {
                Write(kLandlordDoubling, y, Times(m_multiples.landlordRiseMult));
            } else {
                Write(kFarmerDoublings, y, Times(DoublingAt(place)));
            }
        }
    }

    // A row reads as the product that it is: the public multiple, the landlord's doubling and the doubling that he
    // answers for, a farmer's own or the three farmers' together. The two doublings stand side by side under "加倍",
    // and a column moves right only as far as the widest text before it needs, so that no figure runs into the next.
    void WriteProducts() {
        std::array<std::string, kSeatCount> doublings;
        std::array<std::string, kSeatCount> totals;
        // All the texts are made before any is written, because the place of the total column
        // depends on the widest doubling of the four rows.
        for (int place = 0; place < kSeatCount; ++place) {
            doublings[place] = place == kLandlordPlace ? FarmersSum() : Times(DoublingAt(place));
            totals[place] = "=    " + std::to_string(TotalAt(place));
        }
        const std::string publicHeader = "公共倍数";
        const std::string publicMultiple = std::to_string(m_multiples.publicMult);
        const std::string landlordDoubling = Times(m_multiples.landlordRiseMult);
        // This column has to clear both the figures and the header before it. The inner call makes
        // room for the public multiple and the outer one, starting from that result, for the
        // header, so the larger need wins.
        const Column landlord =
            After(After(kProductLandlord, kProductPublic, {&publicMultiple, 1}), kPublicHeader, {&publicHeader, 1});
        // This column is set against the landlord's doubling and not just pushed by it, so it can
        // also move left. With that doubling starting at 197 and 40 wide, it starts at 197 + 40 +
        // 16 = 253, which is 2 left of its usual 255.
        const Column farmers = Moved(
            kProductFarmers, LeftOf(landlord) + Widest({&landlordDoubling, 1}) + kColumnGap - LeftOf(kProductFarmers));
        // The total starts at 445 unless the doublings reach into it: from 253, a widest text of
        // 120 ends at 389 with the gap and moves nothing, while one of 200 ends at 469 and moves
        // it by 24.
        const Column total = After(kProductTotal, farmers, doublings);

        Write(kPublicHeader, kProductsTop, publicHeader);
        Write(Moved(kProductDoublingHeader, LeftOf(landlord) - LeftOf(kProductDoublingHeader)), kProductsTop, "加倍");
        // The header and its column share x and width, so the shift of the one is right for the
        // other.
        Write(Moved(kProductTotalHeader, LeftOf(total) - LeftOf(kProductTotal)), kProductsTop, "玩家倍数");
        for (int place = 0; place < kSeatCount; ++place) {
            const float y = RowUnder(kProductsTop, place);
            Write(kFirstNames, y, NameAt(place));
            Write(kProductPublic, y, publicMultiple);
            Write(landlord, y, landlordDoubling);
            Write(farmers, y, doublings[place]);
            Write(total, y, totals[place]);
        }
    }

private:
    void Write(const Column& column, float fromTop, std::string text) {
        auto* label = m_sheet.AddNew<Label>(std::move(text), "Arial", kFontSize);
        label->SetColor(column.color);
        label->SetSize({column.width, kBoxHeight});
        // Heights are given from the top but the engine counts y from the bottom: 35 on a sheet
        // 438 high becomes 403.
        label->SetPosition({column.x, m_sheet.Height() - fromTop});
    }

    // The names follow the places of Breakdown::order, so a local farmer is "我" at place 2 and a
    // local landlord at place 3. A change to that order must be made here too.
    const char* NameAt(int place) const {
        constexpr const char* kSeenByFarmer[] = {"农民甲", "农民乙", "我", "地主"};
        constexpr const char* kSeenByLandlord[] = {"农民甲", "农民乙", "农民丙", "我"};
        return (m_breakdown.localIsLandlord ? kSeenByLandlord : kSeenByFarmer)[place];
    }

    // Widened to 64 bits, so that adding three of these in TotalAt cannot overflow.
    int64_t DoublingAt(int place) const { return m_multiples.riseMult[m_breakdown.order[place]]; }

    // Before there is a landlord the calculator gives no sum of the farmers' doublings.
    int64_t TotalAt(int place) const {
        auto multiples = m_multiples;
        const auto chair = m_breakdown.order[place];
        if (place == kLandlordPlace) {
            // Only the copy is changed. The sum is capped to fit the 32-bit field. With a public
            // multiple of 6, a landlord's doubling of 2 and farmers at 2, 1 and 2, the sum is 5
            // and his total 6 * 2 * 5 = 60.
            multiples.riseMult[chair] = static_cast<int32_t>(
                std::min<int64_t>(DoublingAt(0) + DoublingAt(1) + DoublingAt(2), std::numeric_limits<int32_t>::max()));
        }
        return MultipleOf(chair, multiples);
    }

    std::string FarmersSum() const {
        return "x (" + std::to_string(DoublingAt(0)) + "+" + std::to_string(DoublingAt(1)) + "+" +
               std::to_string(DoublingAt(2)) + ")";
    }

    Node& m_sheet;
    const Breakdown& m_breakdown;
    const KT4PDDZ_NAMESPACE::STRUCT_COMM_BALANCE_RET& m_multiples;
};

}  // namespace

// The sheet is returned without a parent, for the caller to attach.
Node* MakeBreakdownSheet(const Breakdown& breakdown, Size size) {
    auto* sheet = Make<Node>();
    sheet->SetSize(size);
    SheetWriter writer(*sheet, breakdown);
    writer.WritePublicFactors();
    writer.WriteDoublings();
    writer.WriteProducts();
    return sheet;
}
