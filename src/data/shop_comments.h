#pragma once
// What shopkeepers say while bargaining. "%A1" and "%A2" stand for the two prices of a
// counter-offer: when the player buys, %A1 is the player's offer and %A2 the shop's asking
// price; when the player sells, %A1 is the shop's offer and %A2 the player's asking price.

inline constexpr int SHOP_COMMENT_COUNT = 70;

// Where each group of remarks starts in shop_comments, and how many it holds.
enum : int {
    COMMENT_ACCEPT = 0, COMMENT_ACCEPT_COUNT = 14,
    COMMENT_BUY_COUNTER = 14, COMMENT_BUY_COUNTER_COUNT = 16,
    COMMENT_SELL_COUNTER = 30, COMMENT_SELL_COUNTER_COUNT = 15,
    COMMENT_THROWN_OUT = 45, COMMENT_THROWN_OUT_SECOND = 50, COMMENT_THROWN_OUT_COUNT = 5,
    COMMENT_INSULTED = 55, COMMENT_INSULTED_COUNT = 10,
    COMMENT_OVERBID = 65, COMMENT_OVERBID_COUNT = 5,
};

inline constexpr const char* shop_comments[SHOP_COMMENT_COUNT] = {
    // acceptance
    "Done!", "Accepted!", "Fine.", "Agreed!", "Ok.", "Taken!", "You drive a hard bargain, but taken.",
    "You'll force me bankrupt, but it's a deal.", "Sigh.  I'll take it.",
    "My poor sick children may starve, but done!", "Finally!  I accept.", "Robbed again.",
    "A pleasure to do business with you!", "My spouse will skin me, but accepted.",
    // the player buys: %A1 offered, %A2 asked
    "%A1 for such a fine item?  HA!  No less than %A2.", "%A1 is an insult!  Try %A2 gold pieces.",
    "%A1?!?  You would rob my poor starving children?", "Why, I'll take no less than %A2 gold pieces.",
    "Ha!  No less than %A2 gold pieces.", "Thou knave!  No less than %A2 gold pieces.",
    "%A1 is far too little, how about %A2?", "I paid more than %A1 for it myself, try %A2.",
    "%A1?  Are you mad?!?  How about %A2 gold pieces?", "As scrap this would bring %A1.  Try %A2 in gold.",
    "May the fleas of 1000 orcs molest you.  I want %A2.", "My mother you can get for %A1, this costs %A2.",
    "May your chickens grow lips.  I want %A2 in gold!", "Sell this for such a pittance?  Give me %A2 gold.",
    "May the Balrog find you tasty!  %A2 gold pieces?", "Your mother was a Troll!  %A2 or I'll tell.",
    // the player sells: %A1 offered by the shop, %A2 asked by the player
    "%A2 for that piece of junk?  No more than %A1.", "For %A2 I could own ten of those.  Try %A1.",
    "%A2?  NEVER!  %A1 is more like it.", "Let's be reasonable. How about %A1 gold pieces?",
    "%A1 gold for that junk, no more.", "%A1 gold pieces and be thankful for it!",
    "%A1 gold pieces and not a copper more.", "%A2 gold?  HA!  %A1 is more like it.", "Try about %A1 gold.",
    "I wouldn't pay %A2 for your children, try %A1.", "*CHOKE* For that!?  Let's say %A1.", "How about %A1?",
    "That looks war surplus!  Say %A1 gold.", "I'll buy it as scrap for %A1.",
    "%A2 is too much, let us say %A1 gold.",
    // throwing the player out: five first lines, then their second lines in the same order
    "ENOUGH!  You have abused me once too often!", "THAT DOES IT!  You shall waste my time no more!",
    "This is getting nowhere.  I'm going home!", "BAH!  No more shall you insult me!",
    "Begone!  I have had enough abuse for one day.",
    "Out of my place!", "out... Out... OUT!!!", "Come back tomorrow.", "Leave my place.  Begone!",
    "Come back when thou art richer.",
    // insulted
    "You will have to do better than that!", "That's an insult!", "Do you wish to do business or not?",
    "Hah!  Try again.", "Ridiculous!", "You've got to be kidding!", "You'd better be kidding!",
    "You try my patience.", "I don't hear you.", "Hmmm, nice weather we're having.",
    // an offer past the shop's own price: asking to hear it again
    "I must have heard you wrong.", "What was that?", "I'm sorry, say that again.", "What did you say?",
    "Sorry, what was that again?",
};

inline constexpr int FINAL_REMARK_COUNT = 3;

// The shop's price has reached its limit: %A2 is the shop's final price when the player buys.
inline constexpr const char* buy_final_remarks[FINAL_REMARK_COUNT] = {
    "%A2 is my final offer; take it or leave it.", "I'll give you no more than %A2.",
    "My patience grows thin.  %A2 is final.",
};

// ...and %A1 the shop's final offer when the player sells.
inline constexpr const char* sell_final_remarks[FINAL_REMARK_COUNT] = {
    "I'll pay no more than %A1; take it or leave it.", "You'll get no more than %A1 from me.",
    "%A1 and that's final.",
};
