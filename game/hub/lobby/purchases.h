// A purchase from the order to its result: fetches the order, opens the host's payment screen, books what was bought.
#pragma once

#include <cstdint>

#include "game/hub/game_logic.h"
#include "game/hub/screens/appay.h"

namespace lobby {

class Purchases final : private AppayObserver {
public:
    explicit Purchases(KT4PDDZ_NAMESPACE::IGameLogic& logic) : m_logic(logic) {}
    Purchases(const Purchases&) = delete;
    Purchases& operator=(const Purchases&) = delete;
    ~Purchases() { CloseBridge(); }

    void OpenBridge();
    void CloseBridge();
    // The account that pays.
    void SetAccount(uint32_t uin) { m_uin = uin; }

    void RequestOrder(int goodsIndex, uint32_t uin);
    // From the hall or from the host; 0 means bought.
    void OnBuyResult(int result);

private:
    void NotifyOrderUrlReqEvent(OrderStatus status, int code, const _DownloadOrderURLResponse& reply) override;
    void PayGameNeedLogin() override {}
    void PayGameServiceCallBack(int result, const std::string& /*text*/, int /*extra*/) override {
        OnBuyResult(result);
    }

    void OpenPaymentScreen(const std::string& orderUrl);

    KT4PDDZ_NAMESPACE::IGameLogic& m_logic;
    engine::Ref<Appay> m_bridge;
    uint32_t m_uin = 0;
    int m_goodsIndex = 0;  // of the last order
};

}  // namespace lobby
