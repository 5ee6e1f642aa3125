package com.vistro.accounts;

import com.vistro.accounts.AccountStore.Account;
import com.vistro.accounts.Answer.Challenge;
import com.vistro.accounts.Answer.Refusal;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.time.Duration;
import java.time.Instant;
import java.util.HashMap;
import java.util.Map;
import java.util.Optional;

/**
 * Stands in for the account servers. Any number from 10000 up is an account, and the first password used with it
 * becomes its own. For one thread only.
 */
public final class AccountService {
    private static final long FIRST_ACCOUNT = 10_000;
    private static final long LAST_ACCOUNT = 0xFFFF_FFFFL;
    private static final int FAILURES_BEFORE_PICTURE = 3;
    private static final int PASSWORD_SIGNATURE_SIZE = 32;
    /** To renew its login the game logs out and at once in again, without the password. */
    private static final Duration RENEWAL_WINDOW = Duration.ofSeconds(2);

    private static final Refusal NO_SECRET = new Refusal("练习服务器未启动");
    private static final Refusal BAD_ACCOUNT = new Refusal("请输入10000以上的数字帐号");
    private static final Refusal NO_PASSWORD = new Refusal("请输入密码");
    private static final Refusal WRONG_PASSWORD = new Refusal("帐号或密码错误，请重新输入");
    private static final Refusal EXPIRED = new Refusal("登录已过期，请重新输入密码");
    private static final Refusal STORE_FAILED = new Refusal("无法读写帐号资料");

    /** A login that waits for its picture code. */
    private record Waiting(long account, String password, String code) {}

    private interface Step {
        Answer run(long account) throws IOException;
    }

    private final AccountStore store;
    private final byte[] secret;
    private final Map<Long, Integer> failures = new HashMap<>();
    private Waiting waiting;
    private Ticket session;
    private Instant sessionEnd = Instant.MAX;

    public AccountService(Path saveDirectory, String secret) {
        this.store = new AccountStore(saveDirectory.resolve("accounts"));
        this.secret = secret.getBytes(StandardCharsets.UTF_8);
    }

    public Answer loginWithPassword(String accountText, String password) {
        return begin(accountText, account -> {
            if (password.isEmpty()) {
                return isLoggedIn(account) ? open(session) : NO_PASSWORD;
            }
            if (failures.getOrDefault(account, 0) >= FAILURES_BEFORE_PICTURE) {
                return challenge(account, password);
            }
            return checkPassword(account, password);
        });
    }

    public Answer loginWithSignature(String accountText, byte[] passwordSignature) {
        return begin(accountText, account -> {
            if (store.load(account).filter(known -> known.hasSignature(passwordSignature)).isEmpty()) {
                return EXPIRED;
            }
            // A renewal keeps its session key, under which the game's open links are running.
            return open(isLoggedIn(account) ? session : Ticket.issue(account, passwordSignature, secret));
        });
    }

    /** A wrong code is answered with a new picture. */
    public Answer submitCode(String code) {
        if (waiting == null || !waiting.code().equals(code.strip())) {
            return refreshCode();
        }
        Waiting login = waiting;
        waiting = null;
        return attempt(login.account(), account -> checkPassword(account, login.password()));
    }

    public Answer refreshCode() {
        return waiting == null ? EXPIRED : challenge(waiting.account(), waiting.password());
    }

    public void cancel() {
        waiting = null;
    }

    public void logout() {
        waiting = null;
        if (sessionEnd.equals(Instant.MAX)) {
            sessionEnd = Instant.now().plus(RENEWAL_WINDOW);
        }
    }

    private Answer begin(String accountText, Step step) {
        waiting = null;
        if (secret.length == 0) {
            return NO_SECRET;
        }
        long account = accountText.matches("[0-9]{1,10}") ? Long.parseLong(accountText) : 0;
        return account < FIRST_ACCOUNT || account > LAST_ACCOUNT ? BAD_ACCOUNT : attempt(account, step);
    }

    private static Answer attempt(long account, Step step) {
        try {
            return step.run(account);
        } catch (IOException e) {
            System.err.println("account store: " + e);
            return STORE_FAILED;
        }
    }

    private Answer checkPassword(long account, String password) throws IOException {
        Optional<Account> known = store.load(account);
        if (known.isPresent() && !known.get().hasPassword(password)) {
            failures.merge(account, 1, Integer::sum);
            return WRONG_PASSWORD;
        }
        failures.remove(account);
        byte[] signature = Secrets.random(PASSWORD_SIGNATURE_SIZE);
        store.save(account, known.isPresent() ? known.get().withSignature(signature) : Account.of(password, signature));
        return open(Ticket.issue(account, signature, secret));
    }

    private Answer challenge(long account, String password) {
        waiting = new Waiting(account, password, PictureCode.newCode());
        return new Challenge(PictureCode.draw(waiting.code()));
    }

    private boolean isLoggedIn(long account) {
        return session != null && session.account() == account && Instant.now().isBefore(sessionEnd);
    }

    private Ticket open(Ticket ticket) {
        session = ticket;
        sessionEnd = Instant.MAX;
        return ticket;
    }

    /** The digits of the picture now offered, for tests, which cannot read it; null without one. */
    String offeredCode() {
        return waiting == null ? null : waiting.code();
    }
}
