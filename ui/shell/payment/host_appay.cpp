#include "ui/shell/payment/host_appay.h"

#include <json/value.h>

#include "common/settings.h"
#include "common/strings.h"
#include "game/settings/game_constants.h"
#include "hall/core/web/json_reply.h"
#include "platform/java/convert.h"
#include "platform/java/env.h"
#include "platform/java/host_calls.h"
#include "platform/java/main_thread_queue.h"

namespace {

using common::Format;

constexpr int kClientType = 64;
constexpr int kNoResponseCode = 10000;

AppayObserver* g_pObserver = nullptr;  // Main thread only.

// Only accounts of the first two types have a session key.
std::string KeyOf(int accountType, const std::string& openkey) {
    return accountType == 0 || accountType == 1 ? openkey : "";
}

// It holds the session key: never log it.
std::string OrderAddress(const OrderRequest& order) {
    return Format(
        "http://%s/cgi-bin/TalvikJoyalVAD/Mobile_StartBuyReq"
        "?openid=%s&openkey=%s&goodsindex=%d&channel=%s&pfkey=%d&pf=%s",
        common::GetSettings().orderHost.c_str(), order.openid.c_str(), KeyOf(order.accountType, order.openkey).c_str(),
        order.goodsIndex, HostAppay::URLEncode(order.channel).c_str(), order.pfkey,
        HostAppay::URLEncode(order.pf).c_str());
}

std::vector<std::string> OrderHeaders(const OrderRequest& order) {
    return {Format("referer:http://%s/client/%d/%d/0", common::GetSettings().refererHost.c_str(), kGameId, kClientType),
            Format("Cookie:accesstoken=;accounttype=0;appid=;channelid=;clientip=;clienttype=%d;gameid=%d;openid=%s"
                   ";skey=;systemversion=;uin=",
                   kClientType, kGameId, order.openid.c_str())};
}

void CopyText(const Json::Value& value, std::string& field) {
    if (value.isString() || value.isNumeric()) field = value.asString();
}

}  // namespace

engine::Ref<Appay> CreateHostAppay(AppayObserver* observer) {
    return new HostAppay(observer);
}

HostAppay::HostAppay(AppayObserver* observer) {
    g_pObserver = observer;
}

void HostAppay::setObserver(AppayObserver* observer) {
    g_pObserver = observer;
}

void HostAppay::RequestPayGoodsOrderUrl(const OrderRequest& order) {
    engine::HttpClient::Shared().Send(
        this, {.url = OrderAddress(order), .headers = OrderHeaders(order)},
        [self = engine::Ref(this)](const engine::HttpResponse& response) { self->OrderUrlRequestCallBack(response); });
}

void HostAppay::OrderUrlRequestCallBack(const engine::HttpResponse& response) {
    const auto tell = [this](OrderStatus status, int code) {
        if (g_pObserver) g_pObserver->NotifyOrderUrlReqEvent(status, code, m_reply);
    };
    if (response.status == 0) return tell(OrderStatus::NoResponse, kNoResponseCode);
    if (!response.succeeded) return tell(OrderStatus::RequestFailed, response.status);

    if (!ParseJsonOrderUrl(response.body)) m_reply.result = kBadReply;
    tell(OrderStatus::Answered, 0);
}

bool HostAppay::ParseJsonOrderUrl(const std::string& body) {
    const Json::Value root = LxGame::ParseJsonObject(body).value_or(Json::Value());
    m_reply.url.clear();
    CopyText(root["resultstr"], m_reply.resultstr);
    CopyText(root["url"], m_reply.url);
    CopyText(root["tokenid"], m_reply.tokenid);
    if (root["uin"].isUInt()) m_reply.uin = root["uin"].asUInt();

    if (!root["result"].isInt()) return false;
    m_reply.result = root["result"].asInt();
    return true;
}

void HostAppay::LaunchSaveGoodsView(const PaymentRequest& payment) {
    host::Buy({.openid = payment.openid,
               .openkey = KeyOf(payment.accountType, payment.openkey),
               .key1 = payment.key1,
               .key2 = payment.key2,
               .zone = payment.zone,
               .pf = payment.pf,
               .pfkeyName = payment.pfkeyName,
               .url = URLDecode(payment.url),
               .goodsindex = payment.goodsIndex});
}

extern "C" {

JNIEXPORT void JNICALL Java_com_norvane_vistro_kestr_Appay_payGameNeedLogin(JNIEnv*, jclass, jint) {
    jni::Guard([] {
        platform::PostToMainThread([] {
            if (g_pObserver) g_pObserver->PayGameNeedLogin();
        });
    });
}

JNIEXPORT void JNICALL Java_com_norvane_vistro_kestr_Appay_payGameServiceCallBack(JNIEnv* env, jclass, jint result,
                                                                                  jstring text, jint extra) {
    jni::Guard([&] {
        platform::PostToMainThread([result, copy = jni::ToString(env, text), extra] {
            if (g_pObserver) g_pObserver->PayGameServiceCallBack(result, copy, extra);
        });
    });
}

}  // extern "C"
