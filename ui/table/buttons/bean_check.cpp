/*
 * Finds the current room by its scene id and compares the local player's beans with its two
 * limits, the upper one first. The first limit broken stores a leave reason, opens the matching
 * box and returns false. The caller picks the box ids, so it can tell from the answer which
 * request was refused.
 */
#include "ui/table/buttons/bean_check.h"

#include <algorithm>
#include <string>

#include "game/settings/user_default.h"
#include "ui/base/message_box.h"

namespace {

RoomInfo CurrentRoom(const VADUserDefault& settings) {
    const RoomTable& rooms = settings.getRoomTable();
    const auto* room = std::ranges::find(rooms, settings.getCurGameSceneID(), &RoomInfo::sceneID);
    // A room that is not in the table gives a default RoomInfo rather than an error.
    return room == rooms.end() ? RoomInfo{} : *room;
}

std::string Printed(int32_t limit) {
    return std::to_string(static_cast<uint32_t>(limit));
}

std::string TooRichText(int32_t limit) {
    return "哎哟，您的豆子超过" + Printed(limit) + "，水平太高了，不要欺负本场次玩家了，请去更高水平的场次玩吧~";
}

std::string TooPoorText(int32_t limit) {
    return "哎呀，您的豆子低于" + Printed(limit) + "，本场次都是高于" + Printed(limit) +
           "豆的玩家，去获取一些畅朗豆就能欺负他们了~";
}

}  // namespace

bool CheckBeansForRoom(VADUserDefault& settings, BeanBoxes boxes) {
    const RoomInfo room = CurrentRoom(settings);
    const int64_t beans = settings.getPlayerOnlineMoney(kLocalView);
    // An upper limit of 0 means none. The limits themselves are allowed: with 1000 as the upper
    // one, 1000 beans pass and 1001 do not.
    if (room.upLimit != 0 && beans > room.upLimit) {
        settings.setLeaveCurGameReaSon(kLeftWithTooManyBeans);
        VADMessageBox::ShowMessage(MessageType::GotoCancel, boxes.tooRich, TooRichText(room.upLimit));
        return false;
    }
    // Equality passes here too: with a lower limit of 200, 200 beans are enough and 199 are not.
    if (beans < room.lowLimit) {
        settings.setLeaveCurGameReaSon(kLeftWithTooFewBeans);
        VADMessageBox::ShowMessage(MessageType::GetCancel, boxes.tooPoor, TooPoorText(room.lowLimit));
        return false;
    }
    return true;
}
