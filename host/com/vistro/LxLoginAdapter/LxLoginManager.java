package com.vistro.LxLoginAdapter;

import com.vistro.accounts.AccountService;
import com.vistro.accounts.Answer;
import com.vistro.accounts.Ticket;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.concurrent.Executor;
import java.util.concurrent.Executors;
import java.util.function.Supplier;

/**
 * The account SDK as the library calls it. Every request returns at once and is answered later, from the SDK's own
 * thread, through one of the native methods.
 */
public final class LxLoginManager {
    private static final String SECRET_VARIABLE = "KESTR_PRACTICE_SECRET";
    private static LxLoginManager instance;

    private final AccountService service;
    private final Executor worker = Executors.newSingleThreadExecutor(LxLoginManager::newWorkerThread);
    /** Counts the cancellations; a request made before the last one gets no answer. */
    private int cancellations;
    private volatile String sessionText = "";

    private LxLoginManager(AccountService service) {
        this.service = service;
    }

    /** Starts the SDK with the secret that it shares with the practice servers. The library must be loaded. */
    public static void start(String saveDirectory) {
        start(saveDirectory, System.getenv().getOrDefault(SECRET_VARIABLE, ""));
    }

    public static synchronized void start(String saveDirectory, String secret) {
        if (instance != null) {
            instance.dropPendingAnswers();
        }
        instance = new LxLoginManager(new AccountService(Path.of(saveDirectory), secret));
        nativeInit();
    }

    public static synchronized LxLoginManager GetInstance() {
        return instance;
    }

    /** Names the last session that was opened; empty before the first. */
    public String sessionText() {
        return sessionText;
    }

    public void Login(long appId, int kind, String account, String password) {
        answerLater(() -> service.loginWithPassword(account, password));
    }

    public void LoginWithTGTGT(long appId, int kind, String account, byte[] passwordSignature) {
        answerLater(() -> service.loginWithSignature(account, passwordSignature));
    }

    public void SendVerifyCode(String code) {
        answerLater(() -> service.submitCode(code));
    }

    public void RefreshVerifyCode() {
        answerLater(service::refreshCode);
    }

    public void CancelLogin() {
        dropPendingAnswers();
        worker.execute(service::cancel);
    }

    public void Logout() {
        dropPendingAnswers();
        worker.execute(service::logout);
    }

    private synchronized void dropPendingAnswers() {
        ++cancellations;
    }

    private synchronized void answerLater(Supplier<Answer> request) {
        int cancellationsBefore = cancellations;
        worker.execute(() -> deliver(request.get(), cancellationsBefore));
    }

    /** Holds the lock, so that no answer can be under way once a cancellation has returned. */
    private synchronized void deliver(Answer answer, int cancellationsBefore) {
        if (cancellations != cancellationsBefore) {
            return;
        }
        if (answer instanceof Ticket ticket) {
            sessionText = new String(ticket.sessionId(), StandardCharsets.US_ASCII);
            nativeAuthServiceSuccess(
                ticket.passwordSignature(), ticket.sessionKey(), ticket.signature(), ticket.sessionId());
        } else if (answer instanceof Answer.Challenge challenge) {
            nativeAuthNeedVerifyCode(challenge.picture());
        } else if (answer instanceof Answer.Refusal refusal) {
            nativeAuthServiceFailed(refusal.text());
        }
    }

    private static Thread newWorkerThread(Runnable work) {
        Thread thread = new Thread(work, "account-sdk");
        thread.setDaemon(true);
        return thread;
    }

    private static native void nativeInit();

    private static native void nativeAuthServiceSuccess(byte[] pwdSig, byte[] key, byte[] sig, byte[] sid);

    private static native void nativeAuthServiceFailed(String text);

    private static native void nativeAuthNeedVerifyCode(byte[] picture);

    /** For an SDK with dialogs of its own that the player can close; this one has none. */
    private static native void nativeAuthServiceCancelled();
}
