package com.norvane.vistro.kestr;

import java.util.concurrent.CompletableFuture;

/**
 * Stands in for the payment screen. It takes no money: every order counts as paid. The library makes its objects
 * without running a constructor, so it can have no fields.
 */
public final class Appay {
    private static final int PAID = 0;
    private static final int NO_ORDER = -1;

    private Appay() {}

    /** Returns at once, and answers later from another thread. */
    public void buy(String openid, String openkey, String key1, String key2, String zone, String pf, String pfkeyName,
        String url, int goodsIndex) {
        CompletableFuture.runAsync(() -> settle(openkey, url, goodsIndex));
    }

    private static void settle(String sessionKey, String orderUrl, int goodsIndex) {
        if (sessionKey.isEmpty()) {
            payGameNeedLogin(goodsIndex);
        } else if (orderUrl.isEmpty()) {
            payGameServiceCallBack(NO_ORDER, "订单无效", goodsIndex);
        } else {
            payGameServiceCallBack(PAID, "支付成功", goodsIndex);
        }
    }

    private static native void payGameNeedLogin(int goodsIndex);

    private static native void payGameServiceCallBack(int result, String text, int extra);
}
