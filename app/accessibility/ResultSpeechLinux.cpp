#include "app/accessibility/ResultSpeech.h"
#include "controls/Announcer.h"

// Orca reads a notification that appears at once, whether or not it has the focus.
void speakResults(TAnnouncer& announcer, QWidget&, const QString& sentence) {
    announcer.announce(sentence);
}
