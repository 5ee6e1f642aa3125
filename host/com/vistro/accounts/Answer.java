package com.vistro.accounts;

/** How a step of a login ends: with a ticket, a picture code to type, or a refusal. */
public sealed interface Answer permits Ticket, Answer.Challenge, Answer.Refusal {
    /** The picture is a PNG file. */
    record Challenge(byte[] picture) implements Answer {}

    /** The text is shown to the player. */
    record Refusal(String text) implements Answer {}
}
