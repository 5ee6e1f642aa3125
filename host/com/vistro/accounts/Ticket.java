package com.vistro.accounts;

import java.nio.ByteBuffer;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.HexFormat;

/**
 * What a login earns. The signature is the account number (four bytes, big-endian) and 28 random bytes. The session
 * key is the first 16 bytes of the SHA-256 of the shared secret followed by the signature, so the practice servers can
 * work it out from the signature alone.
 */
public record Ticket(long account, byte[] passwordSignature, byte[] sessionKey, byte[] signature, byte[] sessionId)
    implements Answer {
    private static final int SIGNATURE_SIZE = 32;
    private static final int SESSION_KEY_SIZE = 16;
    private static final int SESSION_ID_RANDOM_SIZE = 16;

    static Ticket issue(long account, byte[] passwordSignature, byte[] secret) {
        byte[] signature = ByteBuffer.wrap(Secrets.random(SIGNATURE_SIZE)).putInt((int) account).array();
        byte[] sessionKey = Arrays.copyOf(Secrets.sha256(secret, signature), SESSION_KEY_SIZE);
        String sessionId = HexFormat.of().formatHex(Secrets.random(SESSION_ID_RANDOM_SIZE));
        return new Ticket(
            account, passwordSignature, sessionKey, signature, sessionId.getBytes(StandardCharsets.US_ASCII));
    }
}
