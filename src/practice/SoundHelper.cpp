#include "SoundHelper.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include <map>
#include <string>

namespace {
const char* lastPlayed = "";

QPointer<QSoundEffect>& currentEffect()
{
    static QPointer<QSoundEffect> effect;
    return effect;
}

// One effect per clip, made when first needed and kept: loading a clip again for every
// answer would delay the prompt. The effects belong to the application object, so they
// are gone before the audio back end shuts down.
QSoundEffect* effectFor(const char* name)
{
    static std::map<std::string, QPointer<QSoundEffect>> effects;
    QPointer<QSoundEffect>& slot = effects[name];
    if (!slot) {
        slot = new QSoundEffect(QCoreApplication::instance());
        slot->setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(QLatin1String(name))));
    }
    return slot.data();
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
