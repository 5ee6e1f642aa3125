/*
 * Sends a purchase to the shop and decodes the orders that come back. Both directions lay items
 * out by column, so the order of the calls is the wire format, and a field moved or left out
 * shifts those behind it. Decoding reads the basic answer, then the appended sections, and trims
 * the lists last. The event is raised even when the body ends early.
 */
#include "hall/core/proxy/handlers/buy_item.h"

#include "hall/core/proxy/handlers/answer_reader.h"

namespace LxGame {
namespace {

constexpr int16_t kShopServerId = 72;
constexpr size_t kMaxOrders = 30;
constexpr size_t kMaxOrderItems = 16;
// AnswerReader::Text keeps one byte less than the size it gets: at most 1025 bytes here and 1023
// for the last text.
constexpr size_t kTextSize = 1026;
constexpr size_t kLastTextSize = 1024;

// Decides whether p1 and p2 are on the wire for an item. Nothing else marks their presence, so the
// item's type must be right before this is asked.
bool RequestHasParameters(const BuyItem& item) {
    return item.type == 1 || item.type == 2;
}

// Answers carry p1 and p2 for two more types than requests do, so the two tests cannot be merged.
bool AnswerHasParameters(const BuyItem& item) {
    return RequestHasParameters(item) || item.type == 11 || item.type == 12;
}

// The items travel column by column, with a few other fields in between.
void EncodeItems(IEncodeHelper& encoder, const tagBuyItemRequest& request) {
    const std::vector<BuyItem>& items = request.items;
    encoder.Encode(static_cast<int16_t>(items.size()));
    for (const BuyItem& item : items) encoder.Encode(item.i3, item.i4, item.i5, item.i1, item.type, item.i6);
    // A second pass behind the fixed fields: items of types 1, 5 and 2 give three groups of six
    // fields, then two pairs.
    for (const BuyItem& item : items) {
        if (RequestHasParameters(item)) encoder.Encode(item.p1, item.p2);
    }
    encoder.Encode(request.h6);
    for (const BuyItem& item : items) encoder.EncodeString(item.name);
    encoder.Encode(uint8_t{0}, std::string_view(), std::string_view());
    for (const BuyItem& item : items) encoder.Encode(item.i8);
    // Sent once for the whole request, from the first item; an empty list sends 0.
    encoder.Encode(items.empty() ? int16_t{0} : items.front().i9);
}

// The length, and for a text that is not empty the text behind its length once more.
void EncodeOptionalText(IEncodeHelper& encoder, const std::string& text) {
    encoder.Encode(static_cast<int16_t>(text.size()));
    if (!text.empty()) encoder.EncodeString(text);
}

BuyOrder DecodeOrder(AnswerReader& reader) {
    BuyOrder order;
    reader.Read(order.o3, order.o4, order.o5, order.o1, order.o2, order.o6);
    order.items = reader.List(reader.Next<int16_t>(), AnswerReader::kKeepAll, [&] {
        BuyItem item;
        reader.Read(item.i3, item.i4, item.i5, item.i1, item.type, item.i6);
        return item;
    });
    // Uses the types read in the first pass: with types 1, 5 and 11, the first and third items
    // take a pair and the second none.
    for (BuyItem& item : order.items) {
        if (AnswerHasParameters(item)) reader.Read(item.p1, item.p2);
    }
    return order;
}

// Later versions of the shop server append these sections, one after the other.
void DecodeExtensions(AnswerReader& reader, tagBuyItemResponse& answer) {
    // An answer without the appended sections ends here, and their fields keep the defaults.
    if (!reader.Read(answer.valueE)) return;
    answer.textC = reader.Text(kTextSize);
    if (!reader.Read(answer.valueF, answer.valueG)) return;
    // Runs over surplus orders and items as well, since textD lies behind the values of them all.
    for (BuyOrder& order : answer.orders) {
        for (BuyItem& item : order.items) reader.Read(item.i7);
    }
    if (reader.Ok()) answer.textD = reader.Text(kLastTextSize);
}

// Only at the end, because surplus items have their share of the later sections too.
void DropSurplus(tagBuyItemResponse& answer) {
    if (answer.orders.size() > kMaxOrders) answer.orders.resize(kMaxOrders);
    for (BuyOrder& order : answer.orders) {
        if (order.items.size() > kMaxOrderItems) order.items.resize(kMaxOrderItems);
    }
}

}  // namespace

bool CBuyItemProtocolHandler::BuyItem(tagBuyItemRequest& request) {
    // Cut before encoding, so that the count and all the columns cover the same items.
    if (request.items.size() > kMaxBuyItems) request.items.resize(kMaxBuyItems);
    _tagMsgHead head = NextHead();
    head.secondWord = kShopServerId;

    IEncodeHelper& encoder = StartEncodeEx(head);
    encoder.Encode(request.h1, request.h2, request.h3, request.h4, request.h5, request.h7);
    EncodeItems(encoder, request);
    encoder.Encode(request.m1, request.m2, request.m3, request.t1, request.t2);
    for (const int32_t value : request.t3ToT9) encoder.Encode(value);
    EncodeOptionalText(encoder, request.text1);
    EncodeOptionalText(encoder, request.text2);
    encoder.Encode(static_cast<int32_t>(request.data.size()), request.data);
    return SendRequest();
}

void CBuyItemProtocolHandler::DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&, std::span<const uint8_t> body) {
    AnswerReader reader(body);
    tagBuyItemResponse answer;
    // Set beforehand because a failed read leaves the field as it is.
    answer.result = kResultNoAnswer;
    reader.Read(answer.result);
    answer.textA = reader.Text(kTextSize);
    answer.textB = reader.Text(kTextSize);
    reader.Read(answer.r1ToR5);
    // A count of zero or below gives an empty list.
    answer.orders = reader.List(reader.Next<int16_t>(), AnswerReader::kKeepAll, [&] { return DecodeOrder(reader); });
    DecodeExtensions(reader, answer);
    DropSurplus(answer);
    FireEvent(&IBuyItemProtocolHandlerEvent::OnBuyItemResponse, answer);
}

}  // namespace LxGame
