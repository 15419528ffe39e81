#pragma once

// Voice prompts after an answer: voice 0 is silent, 1 child, 2 Mandarin, 3 Cantonese,
// 4 English. Playing never waits; a new clip cuts off one still playing; without an
// audio device nothing is heard and nothing fails.
void PlayAnswerVoice(int voice, bool right);
// The resource name of a clip ("Child_Right" …), empty for no clip.
const char* AnswerVoiceName(int voice, bool right);
// The name of the clip last started (for tests), empty when none.
const char* LastPlayedVoice();
