#include "SoundHelper.h"

#include <QSoundEffect>
#include <QUrl>

#include <map>
#include <memory>

namespace {
const char* lastPlayed = "";

QSoundEffect*& currentEffect()
{
    static QSoundEffect* effect = nullptr;
    return effect;
}

// One effect per clip, made when first needed and kept: loading a clip again for every
// answer would delay the prompt.
QSoundEffect* effectFor(const char* name)
{
    static std::map<std::string, std::unique_ptr<QSoundEffect>> effects;
    auto& slot = effects[name];
    if (!slot) {
        slot = std::make_unique<QSoundEffect>();
        slot->setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(QLatin1String(name))));
    }
    return slot.get();
}
} // namespace

const char* AnswerVoiceName(int voice, bool right)
{
    switch (voice) {
    case 1:
        return right ? "Child_Right" : "Child_Wrong";
    case 2:
        return right ? "Chinese_Right" : "Chinese_Wrong";
    case 3:
        return right ? "Yueyu_Right" : "Yueyu_Wrong";
    case 4:
        return right ? "English_Right" : "English_Wrong";
    default:
        return "";
    }
}

void PlayAnswerVoice(int voice, bool right)
{
    const char* name = AnswerVoiceName(voice, right);
    if (!*name)
        return;
    if (QSoundEffect* playing = currentEffect())
        playing->stop();
    QSoundEffect* effect = effectFor(name);
    currentEffect() = effect;
    lastPlayed = name;
    effect->play();
}

const char* LastPlayedVoice()
{
    return lastPlayed;
}
