// The room chooser: it holds the player's beans against a room's limits, asks to enter, and opens the table. It is no
// node: its scene owns it.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "ui/base/base_scene.h"
#include "ui/shell/lobby/room_card.h"

class SelectRoomLayer {
public:
    // Null without the layout.
    static std::unique_ptr<SelectRoomLayer> Create(BaseScene& scene);
    ~SelectRoomLayer();

    // The player's bean count has been refreshed.
    void setUpdateFinish();
    void OnRoomEvent(ENM_ROOM_EVENT event);

private:
    using RoomIndex = size_t;  // Into the settings' room table: junior, advanced, senior.

    explicit SelectRoomLayer(engine::Node& panel);

    void ButtonInit(RoomIndex room);
    void Focus(std::optional<RoomIndex> room);
    void OnButtonRelease(RoomIndex room);
    Admission EnterRoom(RoomIndex room);
    void ShowRefusal(RoomIndex room, Admission reason);

    void StartWaiting();
    void StopWaiting();
    void EnterRoomTimeOut();

    std::array<RoomCard, 3> m_cards;
    std::optional<RoomIndex> m_enteringRoom;  // Its entry has been requested.
    std::optional<RoomIndex> m_pendingRoom;   // It was tapped before the beans were known.
    bool m_beansKnown = false;
};
