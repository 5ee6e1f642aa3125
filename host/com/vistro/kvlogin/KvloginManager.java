package com.vistro.kvlogin;

import com.vistro.LxLoginAdapter.LxLoginManager;

/** The secure-login manager, which vouches for the player in a payment order. */
public final class KvloginManager {
    private KvloginManager() {}

    /** Empty until somebody has logged in. */
    public static String getSkey() {
        LxLoginManager login = LxLoginManager.GetInstance();
        return login == null ? "" : login.sessionText();
    }
}
