<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="Ombrin">
        <source></source>
        <translation>Ombrin</translation>
    </message>
    <message id="Anything with a voice becomes a note.">
        <source></source>
        <translation>Alles mit einer Stimme wird zur Notiz.</translation>
    </message>
    <message id="Continue with email">
        <source></source>
        <translation>Weiter mit E-Mail</translation>
    </message>
    <message id="Continue as guest">
        <source></source>
        <translation>Als Gast fortfahren</translation>
    </message>
    <message id="Privacy Policy">
        <source></source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message id="Change">
        <source></source>
        <translation>Ändern</translation>
    </message>
    <message id="What's your email?">
        <source></source>
        <translation>Wie lautet deine E-Mail-Adresse?</translation>
    </message>
    <message id="We'll check if you already have an account or help you create one.">
        <source></source>
        <translation>Wir prüfen, ob du schon ein Konto hast, oder helfen dir, eines zu erstellen.</translation>
    </message>
    <message id="Email address">
        <source></source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message id="Enter your email">
        <source></source>
        <translation>E-Mail-Adresse eingeben</translation>
    </message>
    <message id="Welcome — let's set&#xA;up your account">
        <source></source>
        <translation>Willkommen – lass uns
dein Konto einrichten</translation>
    </message>
    <message id="First name">
        <source></source>
        <translation>Vorname</translation>
    </message>
    <message id="Enter your first name">
        <source></source>
        <translation>Vornamen eingeben</translation>
    </message>
    <message id="Password">
        <source></source>
        <translation>Passwort</translation>
    </message>
    <message id="We'll email you a 6-digit code to confirm this address.">
        <source></source>
        <translation>Wir senden dir einen 6-stelligen Code per E-Mail, um diese Adresse zu bestätigen.</translation>
    </message>
    <message id="Confirm your email">
        <source></source>
        <translation>E-Mail-Adresse bestätigen</translation>
    </message>
    <message id="Your 6-digit code">
        <source></source>
        <translation>Dein 6-stelliger Code</translation>
    </message>
    <message id="Send a new code">
        <source></source>
        <translation>Neuen Code senden</translation>
    </message>
    <message id="Your Ombrin account is ready.">
        <source></source>
        <translation>Dein Ombrin-Konto ist bereit.</translation>
    </message>
    <message id="You can manage your account anytime in Settings.">
        <source></source>
        <translation>Du kannst dein Konto jederzeit in den Einstellungen verwalten.</translation>
    </message>
    <message id="Welcome back, %1">
        <source></source>
        <translation>Willkommen zurück, %1</translation>
    </message>
    <message id="Welcome back">
        <source></source>
        <translation>Willkommen zurück</translation>
    </message>
    <message id="You're all set, %1">
        <source></source>
        <translation>Alles bereit, %1</translation>
    </message>
    <message id="Continue with Google">
        <source></source>
        <translation>Weiter mit Google</translation>
    </message>
    <message id="Continue conversation">
        <source></source>
        <translation>Unterhaltung fortsetzen</translation>
    </message>
    <message id="Send">
        <source></source>
        <translation>Senden</translation>
    </message>
    <message id="New tool">
        <source></source>
        <translation>Neues Werkzeug</translation>
    </message>
    <message id="AI Tools">
        <source></source>
        <translation>KI-Werkzeuge</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Schließen</translation>
    </message>
    <message id="Clear conversation">
        <source></source>
        <translation>Unterhaltung löschen</translation>
    </message>
    <message id="Ask anything about this transcript…">
        <source></source>
        <translation>Frag alles zu diesem Transkript …</translation>
    </message>
    <message id="Star the actions you use most and they'll show up here.">
        <source></source>
        <translation>Markiere deine meistgenutzten Aktionen mit einem Stern, dann erscheinen sie hier.</translation>
    </message>
    <message id="More languages…">
        <source></source>
        <translation>Weitere Sprachen …</translation>
    </message>
    <message id="Create your own AI tool">
        <source></source>
        <translation>Eigenes KI-Werkzeug erstellen</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="Remove from Favorites">
        <source></source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message id="Add to Favorites">
        <source></source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>Löschen</translation>
    </message>
    <message id="Delete “%1”?">
        <source></source>
        <translation>„%1“ löschen?</translation>
    </message>
    <message id="This can't be undone.">
        <source></source>
        <translation>Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>Abbrechen</translation>
    </message>
    <message id="Clear this conversation?">
        <source></source>
        <translation>Diese Unterhaltung löschen?</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>Löschen</translation>
    </message>
    <message id="More options">
        <source></source>
        <translation>Weitere Optionen</translation>
    </message>
    <message id="Templates">
        <source></source>
        <translation>Vorlagen</translation>
    </message>
    <message id="Tell the AI exactly what to do with the transcript…">
        <source></source>
        <translation>Sag der KI genau, was sie mit dem Transkript tun soll …</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Sichern</translation>
    </message>
    <message id="Edit AI Tool">
        <source></source>
        <translation>KI-Werkzeug bearbeiten</translation>
    </message>
    <message id="New AI Tool">
        <source></source>
        <translation>Neues KI-Werkzeug</translation>
    </message>
    <message id="View Privacy Policy">
        <source></source>
        <translation>Datenschutzerklärung ansehen</translation>
    </message>
    <message id="I Understand">
        <source></source>
        <translation>Verstanden</translation>
    </message>
    <message id="How Ombrin Handles Your Audio">
        <source></source>
        <translation>Wie Ombrin mit deinen Aufnahmen umgeht</translation>
    </message>
    <message id="To transcribe your voice and power AI features, Ombrin sends your audio recordings and transcripts to OpenAI for processing. Ombrin never sends your name, email, or account details along with your audio — and creating an account is optional. OpenAI does not use this data to train its models and deletes it within 30 days. Your notes are stored on your device, and you can delete all your data anytime in Settings.">
        <source></source>
        <translation>Um deine Stimme zu transkribieren und KI-Funktionen bereitzustellen, sendet Ombrin deine Audioaufnahmen und Transkripte zur Verarbeitung an OpenAI. Ombrin sendet dabei nie deinen Namen, deine E-Mail-Adresse oder Kontodaten mit – und ein Konto ist freiwillig. OpenAI verwendet diese Daten nicht zum Trainieren seiner Modelle und löscht sie innerhalb von 30 Tagen. Deine Notizen werden auf deinem Gerät gespeichert, und du kannst alle deine Daten jederzeit in den Einstellungen löschen.</translation>
    </message>
    <message id="Select a note">
        <source></source>
        <translation>Wähle eine Notiz</translation>
    </message>
    <message id="Choose a note from the list, or record something new.">
        <source></source>
        <translation>Wähle eine Notiz aus der Liste oder nimm etwas Neues auf.</translation>
    </message>
    <message id="Storage Problem">
        <source></source>
        <translation>Speicherproblem</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="How's Ombrin working for you?">
        <source></source>
        <translation>Wie gefällt dir Ombrin?</translation>
    </message>
    <message id="Loving it">
        <source></source>
        <translation>Ich liebe es</translation>
    </message>
    <message id="Could be better">
        <source></source>
        <translation>Könnte besser sein</translation>
    </message>
    <message id="Record">
        <source></source>
        <translation>Aufnehmen</translation>
    </message>
    <message id="Quick voice note">
        <source></source>
        <translation>Schnelle Sprachnotiz</translation>
    </message>
    <message id="Live meeting">
        <source></source>
        <translation>Live-Meeting</translation>
    </message>
    <message id="Real-time transcript with speakers">
        <source></source>
        <translation>Echtzeit-Transkript mit Sprechern</translation>
    </message>
    <message id="Import">
        <source></source>
        <translation>Importieren</translation>
    </message>
    <message id="Audio, video, podcasts &amp; links">
        <source></source>
        <translation>Audio, Video, Podcasts &amp; Links</translation>
    </message>
    <message id="Home">
        <source></source>
        <translation>Start</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>Einstellungen</translation>
    </message>
    <message id="Answer length">
        <source></source>
        <translation>Antwortlänge</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Kopieren</translation>
    </message>
    <message id="Share">
        <source></source>
        <translation>Teilen</translation>
    </message>
    <message id="Conversation">
        <source></source>
        <translation>Unterhaltung</translation>
    </message>
    <message id="Thinking...">
        <source></source>
        <translation>Denkt nach …</translation>
    </message>
    <message id="How can I help you?">
        <source></source>
        <translation>Wie kann ich dir helfen?</translation>
    </message>
    <message id="Error">
        <source></source>
        <translation>Fehler</translation>
    </message>
    <message id="Something went wrong">
        <source></source>
        <translation>Etwas ist schiefgelaufen</translation>
    </message>
    <message id="Clear conversation?">
        <source></source>
        <translation>Unterhaltung löschen?</translation>
    </message>
    <message id="This cannot be undone.">
        <source></source>
        <translation>Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message id="Translate To">
        <source></source>
        <translation>Übersetzen in</translation>
    </message>
    <message id="Auto-Detect Language">
        <source></source>
        <translation>Sprache automatisch erkennen</translation>
    </message>
    <message id="Preferred">
        <source></source>
        <translation>Bevorzugt</translation>
    </message>
    <message id="All Languages">
        <source></source>
        <translation>Alle Sprachen</translation>
    </message>
    <message id="Add to Ombrin">
        <source></source>
        <translation>Zu Ombrin hinzufügen</translation>
    </message>
    <message id="Coming soon">
        <source></source>
        <translation>Demnächst</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>Heute</translation>
    </message>
    <message id="Yesterday">
        <source></source>
        <translation>Gestern</translation>
    </message>
    <message id="All">
        <source></source>
        <translation>Alle</translation>
    </message>
    <message id="Edit Folder">
        <source></source>
        <translation>Ordner bearbeiten</translation>
    </message>
    <message id="Delete Folder">
        <source></source>
        <translation>Ordner löschen</translation>
    </message>
    <message id="e.g. Work Meetings">
        <source></source>
        <translation>z. B. Arbeitsmeetings</translation>
    </message>
    <message id="This video has no captions in your language. Choose one:">
        <source></source>
        <translation>Dieses Video hat keine Untertitel in deiner Sprache. Wähle eine aus:</translation>
    </message>
    <message id="This video doesn't have captions we can use. Try another video.">
        <source></source>
        <translation>Dieses Video hat keine verwendbaren Untertitel. Versuche ein anderes Video.</translation>
    </message>
    <message id="Ombrin is busy right now. Please try again in a moment.">
        <source></source>
        <translation>Ombrin ist gerade ausgelastet. Bitte versuche es gleich noch einmal.</translation>
    </message>
    <message id="This is taking longer than expected. Check your connection and try again.">
        <source></source>
        <translation>Das dauert länger als erwartet. Prüfe deine Verbindung und versuche es erneut.</translation>
    </message>
    <message id="Couldn't reach Ombrin. Check your connection and try again.">
        <source></source>
        <translation>Ombrin ist nicht erreichbar. Prüfe deine Verbindung und versuche es erneut.</translation>
    </message>
    <message id="Move to Folder">
        <source></source>
        <translation>In Ordner verschieben</translation>
    </message>
    <message id="All Notes">
        <source></source>
        <translation>Alle Notizen</translation>
    </message>
    <message id="New Folder">
        <source></source>
        <translation>Neuer Ordner</translation>
    </message>
    <message id="%1 · %2">
        <source></source>
        <translation>%1 · %2</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>Zurück</translation>
    </message>
    <message id="Transcribing…">
        <source></source>
        <translation>Wird transkribiert …</translation>
    </message>
    <message id="Transcribing… about a minute">
        <source></source>
        <translation>Wird transkribiert … etwa eine Minute</translation>
    </message>
    <message id="Transcribing… a few minutes">
        <source></source>
        <translation>Wird transkribiert … ein paar Minuten</translation>
    </message>
    <message id="Transcribing… this may take several minutes">
        <source></source>
        <translation>Wird transkribiert … das kann einige Minuten dauern</translation>
    </message>
    <message id="· Taking longer than usual…">
        <source></source>
        <translation>· Dauert länger als üblich …</translation>
    </message>
    <message id="· %1">
        <source></source>
        <translation>· %1</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>Notizen</translation>
    </message>
    <message id="Search notes &amp; transcripts">
        <source></source>
        <translation>Notizen &amp; Transkripte durchsuchen</translation>
    </message>
    <message id="No recordings in this folder">
        <source></source>
        <translation>Keine Aufnahmen in diesem Ordner</translation>
    </message>
    <message id="Move recordings here, or record a new one.">
        <source></source>
        <translation>Verschiebe Aufnahmen hierher oder nimm eine neue auf.</translation>
    </message>
    <message id="No recordings yet">
        <source></source>
        <translation>Noch keine Aufnahmen</translation>
    </message>
    <message id="Movies">
        <source></source>
        <translation>Filme</translation>
    </message>
    <message id="Audio">
        <source></source>
        <translation>Audio</translation>
    </message>
    <message id="Upload video">
        <source></source>
        <translation>Video hochladen</translation>
    </message>
    <message id="Upload audio">
        <source></source>
        <translation>Audio hochladen</translation>
    </message>
    <message id="An unknown error occurred">
        <source></source>
        <translation>Ein unbekannter Fehler ist aufgetreten</translation>
    </message>
    <message id="Rename Note">
        <source></source>
        <translation>Notiz umbenennen</translation>
    </message>
    <message id="Enter a new name for this note">
        <source></source>
        <translation>Gib einen neuen Namen für diese Notiz ein</translation>
    </message>
    <message id="Note title">
        <source></source>
        <translation>Titel der Notiz</translation>
    </message>
    <message id="Delete Folder?">
        <source></source>
        <translation>Ordner löschen?</translation>
    </message>
    <message id="Notes in this folder will be moved to All Notes.">
        <source></source>
        <translation>Die Notizen in diesem Ordner werden nach „Alle Notizen“ verschoben.</translation>
    </message>
    <message id="Rename">
        <source></source>
        <translation>Umbenennen</translation>
    </message>
    <message id="Share as">
        <source></source>
        <translation>Teilen als</translation>
    </message>
    <message id="Copy Transcript">
        <source></source>
        <translation>Transkript kopieren</translation>
    </message>
    <message id="Reconnecting…">
        <source></source>
        <translation>Verbindung wird wiederhergestellt …</translation>
    </message>
    <message id="The connection dropped, so we're saving your meeting from the recording. Hang tight — nothing is lost.">
        <source></source>
        <translation>Die Verbindung ist abgebrochen, daher sichern wir dein Meeting aus der Aufnahme. Einen Moment – es geht nichts verloren.</translation>
    </message>
    <message id="Discard">
        <source></source>
        <translation>Verwerfen</translation>
    </message>
    <message id="Stop and save">
        <source></source>
        <translation>Beenden und sichern</translation>
    </message>
    <message id="Listening…">
        <source></source>
        <translation>Hört zu …</translation>
    </message>
    <message id="Start talking — the transcript will appear here, with each speaker labeled.">
        <source></source>
        <translation>Fang an zu sprechen – das Transkript erscheint hier, mit jedem Sprecher gekennzeichnet.</translation>
    </message>
    <message id="Couldn't start live transcription">
        <source></source>
        <translation>Live-Transkription konnte nicht gestartet werden</translation>
    </message>
    <message id="Rename speaker">
        <source></source>
        <translation>Sprecher umbenennen</translation>
    </message>
    <message id="Name (e.g. Maya)">
        <source></source>
        <translation>Name (z. B. Maya)</translation>
    </message>
    <message id="This name is used everywhere in this note.">
        <source></source>
        <translation>Dieser Name wird überall in dieser Notiz verwendet.</translation>
    </message>
    <message id="Meeting">
        <source></source>
        <translation>Meeting</translation>
    </message>
    <message id="Couldn't join the meeting">
        <source></source>
        <translation>Beitritt zum Meeting fehlgeschlagen</translation>
    </message>
    <message id="The transcript appears here once people start talking. Ombrin is visible in the participant list as “Ombrin Notetaker.”">
        <source></source>
        <translation>Das Transkript erscheint hier, sobald gesprochen wird. Ombrin ist in der Teilnehmerliste als „Ombrin Notetaker“ zu sehen.</translation>
    </message>
    <message id="Join">
        <source></source>
        <translation>Beitreten</translation>
    </message>
    <message id="Connect Google Calendar">
        <source></source>
        <translation>Google Kalender verbinden</translation>
    </message>
    <message id="Join a meeting">
        <source></source>
        <translation>Einem Meeting beitreten</translation>
    </message>
    <message id="FROM YOUR CALENDAR">
        <source></source>
        <translation>AUS DEINEM KALENDER</translation>
    </message>
    <message id="Loading your meetings…">
        <source></source>
        <translation>Deine Meetings werden geladen …</translation>
    </message>
    <message id="No upcoming meetings with a video link in the next 7 days.">
        <source></source>
        <translation>Keine anstehenden Meetings mit Videolink in den nächsten 7 Tagen.</translation>
    </message>
    <message id="Disconnect calendar">
        <source></source>
        <translation>Kalender trennen</translation>
    </message>
    <message id="OR PASTE A LINK">
        <source></source>
        <translation>ODER LINK EINFÜGEN</translation>
    </message>
    <message id="Join meeting">
        <source></source>
        <translation>Meeting beitreten</translation>
    </message>
    <message id="Ombrin joins as “Ombrin Notetaker” — everyone in the meeting can see it's there.">
        <source></source>
        <translation>Ombrin tritt als „Ombrin Notetaker“ bei – alle im Meeting können sehen, dass es dabei ist.</translation>
    </message>
    <message id="Automatic">
        <source></source>
        <translation>Automatisch</translation>
    </message>
    <message id="Detect any language (recommended)">
        <source></source>
        <translation>Jede Sprache erkennen (empfohlen)</translation>
    </message>
    <message id="Meeting languages">
        <source></source>
        <translation>Meeting-Sprachen</translation>
    </message>
    <message id="Ombrin detects any language automatically — you don't need to know them in advance. Only if similar languages get mixed up (like Japanese and Chinese) does picking the ones you expect help keep them apart.">
        <source></source>
        <translation>Ombrin erkennt jede Sprache automatisch – du musst sie nicht vorher kennen. Nur wenn ähnliche Sprachen verwechselt werden (etwa Japanisch und Chinesisch), hilft es, die erwarteten Sprachen auszuwählen.</translation>
    </message>
    <message id="OR PICK SPECIFIC LANGUAGES">
        <source></source>
        <translation>ODER BESTIMMTE SPRACHEN WÄHLEN</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>Pause</translation>
    </message>
    <message id="Play">
        <source></source>
        <translation>Abspielen</translation>
    </message>
    <message id="Skip forward 15 seconds">
        <source></source>
        <translation>15 Sekunden vorspringen</translation>
    </message>
    <message id="Skip back 15 seconds">
        <source></source>
        <translation>15 Sekunden zurückspringen</translation>
    </message>
    <message id="Regenerating…">
        <source></source>
        <translation>Wird neu erstellt …</translation>
    </message>
    <message id="Generating summary…">
        <source></source>
        <translation>Zusammenfassung wird erstellt …</translation>
    </message>
    <message id="Playback speed">
        <source></source>
        <translation>Wiedergabegeschwindigkeit</translation>
    </message>
    <message id="Share or export">
        <source></source>
        <translation>Teilen oder exportieren</translation>
    </message>
    <message id="Actions">
        <source></source>
        <translation>Aktionen</translation>
    </message>
    <message id="Copy Summary">
        <source></source>
        <translation>Zusammenfassung kopieren</translation>
    </message>
    <message id="Copy Translation">
        <source></source>
        <translation>Übersetzung kopieren</translation>
    </message>
    <message id="Delete Note">
        <source></source>
        <translation>Notiz löschen</translation>
    </message>
    <message id="Tools">
        <source></source>
        <translation>Werkzeuge</translation>
    </message>
    <message id="It is safe to leave. We'll notify you when it's ready.">
        <source></source>
        <translation>Du kannst diese Ansicht verlassen. Wir benachrichtigen dich, sobald alles fertig ist.</translation>
    </message>
    <message id="Transcription failed">
        <source></source>
        <translation>Transkription fehlgeschlagen</translation>
    </message>
    <message id="Your audio is saved.">
        <source></source>
        <translation>Deine Aufnahme ist gesichert.</translation>
    </message>
    <message id="Try Again">
        <source></source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="Length">
        <source></source>
        <translation>Länge</translation>
    </message>
    <message id="Regenerate">
        <source></source>
        <translation>Neu erstellen</translation>
    </message>
    <message id="Preparing your summary…">
        <source></source>
        <translation>Deine Zusammenfassung wird vorbereitet …</translation>
    </message>
    <message id="No summary yet">
        <source></source>
        <translation>Noch keine Zusammenfassung</translation>
    </message>
    <message id="Generate an AI summary of this note.">
        <source></source>
        <translation>Erstelle eine KI-Zusammenfassung dieser Notiz.</translation>
    </message>
    <message id="Generate Summary">
        <source></source>
        <translation>Zusammenfassung erstellen</translation>
    </message>
    <message id="Translate">
        <source></source>
        <translation>Übersetzen</translation>
    </message>
    <message id="Transcript">
        <source></source>
        <translation>Transkript</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>Fertig</translation>
    </message>
    <message id="Ask AI about this transcript…">
        <source></source>
        <translation>Frag die KI zu diesem Transkript …</translation>
    </message>
    <message id="Ask AI about this transcript">
        <source></source>
        <translation>Frag die KI zu diesem Transkript</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Weiter</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>Überspringen</translation>
    </message>
    <message id="now">
        <source></source>
        <translation>jetzt</translation>
    </message>
    <message id="Your note is ready — “Launch Planning”">
        <source></source>
        <translation>Deine Notiz ist fertig – „Launch-Planung“</translation>
    </message>
    <message id="Enable notifications">
        <source></source>
        <translation>Mitteilungen aktivieren</translation>
    </message>
    <message id="Not now">
        <source></source>
        <translation>Nicht jetzt</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>System</translation>
    </message>
    <message id="Languages">
        <source></source>
        <translation>Sprachen</translation>
    </message>
    <message id="Get help">
        <source></source>
        <translation>Hilfe erhalten</translation>
    </message>
    <message id="Include your Device ID when contacting support — it helps us find your data without any personal info.">
        <source></source>
        <translation>Gib deine Geräte-ID an, wenn du den Support kontaktierst – so finden wir deine Daten ohne persönliche Angaben.</translation>
    </message>
    <message id="Contact support">
        <source></source>
        <translation>Support kontaktieren</translation>
    </message>
    <message id="Device ID">
        <source></source>
        <translation>Geräte-ID</translation>
    </message>
    <message id="Legal">
        <source></source>
        <translation>Rechtliches</translation>
    </message>
    <message id="Terms of Service">
        <source></source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message id="Quality">
        <source></source>
        <translation>Qualität</translation>
    </message>
    <message id="Behavior">
        <source></source>
        <translation>Verhalten</translation>
    </message>
    <message id="Haptic Feedback">
        <source></source>
        <translation>Haptisches Feedback</translation>
    </message>
    <message id="Vibrate on record start/stop">
        <source></source>
        <translation>Beim Starten/Beenden der Aufnahme vibrieren</translation>
    </message>
    <message id="Delete Everything">
        <source></source>
        <translation>Alles löschen</translation>
    </message>
    <message id="Share Ombrin">
        <source></source>
        <translation>Ombrin teilen</translation>
    </message>
    <message id="Rate Ombrin">
        <source></source>
        <translation>Ombrin bewerten</translation>
    </message>
    <message id="Preferences">
        <source></source>
        <translation>Präferenzen</translation>
    </message>
    <message id="Theme">
        <source></source>
        <translation>Design</translation>
    </message>
    <message id="App Language">
        <source></source>
        <translation>App-Sprache</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>Sprache</translation>
    </message>
    <message id="Summary language">
        <source></source>
        <translation>Sprache der Zusammenfassung</translation>
    </message>
    <message id="Data">
        <source></source>
        <translation>Daten</translation>
    </message>
    <message id="Recording">
        <source></source>
        <translation>Aufnahme</translation>
    </message>
    <message id="Storage">
        <source></source>
        <translation>Speicher</translation>
    </message>
    <message id="Support">
        <source></source>
        <translation>Support</translation>
    </message>
    <message id="Share feedback">
        <source></source>
        <translation>Feedback geben</translation>
    </message>
    <message id="Report a bug">
        <source></source>
        <translation>Fehler melden</translation>
    </message>
    <message id="Help Center">
        <source></source>
        <translation>Hilfe-Center</translation>
    </message>
    <message id="Account">
        <source></source>
        <translation>Konto</translation>
    </message>
    <message id="Permanently removes all your notes, transcripts, and usage history from this device and our servers. This cannot be undone. Your Device ID for support requests is in Help Center.">
        <source></source>
        <translation>Entfernt alle deine Notizen, Transkripte und deinen Nutzungsverlauf dauerhaft von diesem Gerät und unseren Servern. Das kann nicht rückgängig gemacht werden. Deine Geräte-ID für Support-Anfragen findest du im Hilfe-Center.</translation>
    </message>
    <message id="Delete All My Data">
        <source></source>
        <translation>Alle meine Daten löschen</translation>
    </message>
    <message id="Back up &amp; sync notes">
        <source></source>
        <translation>Notizen sichern &amp; synchronisieren</translation>
    </message>
    <message id="Transcripts and summaries only — audio stays on this device">
        <source></source>
        <translation>Nur Transkripte und Zusammenfassungen – Audio bleibt auf diesem Gerät</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>Wird synchronisiert …</translation>
    </message>
    <message id="Sync Now">
        <source></source>
        <translation>Jetzt synchronisieren</translation>
    </message>
    <message id="Sign out of Ombrin?">
        <source></source>
        <translation>Von Ombrin abmelden?</translation>
    </message>
    <message id="Your notes stay on this device. This device continues as a guest.">
        <source></source>
        <translation>Deine Notizen bleiben auf diesem Gerät. Dieses Gerät wird als Gast weiterverwendet.</translation>
    </message>
    <message id="Sign Out">
        <source></source>
        <translation>Abmelden</translation>
    </message>
    <message id="Delete all your data?">
        <source></source>
        <translation>Alle deine Daten löschen?</translation>
    </message>
    <message id="This will permanently delete:&#xA;&#xA;• All your notes and transcripts on this device&#xA;• Your anonymous account and usage history on our servers&#xA;&#xA;This cannot be undone.">
        <source></source>
        <translation>Dadurch wird dauerhaft gelöscht:

• Alle deine Notizen und Transkripte auf diesem Gerät
• Dein anonymes Konto und dein Nutzungsverlauf auf unseren Servern

Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message id="Data Deleted">
        <source></source>
        <translation>Daten gelöscht</translation>
    </message>
    <message id="Could Not Delete">
        <source></source>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message id="Link Copied">
        <source></source>
        <translation>Link kopiert</translation>
    </message>
    <message id="The Ombrin web address is on the clipboard. Paste it anywhere to share it.">
        <source></source>
        <translation>Die Webadresse von Ombrin ist in der Zwischenablage. Füge sie irgendwo ein, um sie zu teilen.</translation>
    </message>
    <message id="The language your AI summaries are written in. “Match recording” uses whatever language was spoken or imported — pick a specific language to always get summaries in it.">
        <source></source>
        <translation>Die Sprache, in der deine KI-Zusammenfassungen geschrieben werden. „Wie Aufnahme“ verwendet die gesprochene oder importierte Sprache – wähle eine bestimmte Sprache, um Zusammenfassungen immer in ihr zu erhalten.</translation>
    </message>
    <message id="Sync Theme">
        <source></source>
        <translation>Design synchronisieren</translation>
    </message>
    <message id="Sync your theme across devices">
        <source></source>
        <translation>Dein Design auf allen Geräten synchronisieren</translation>
    </message>
    <message id="Dark Mode">
        <source></source>
        <translation>Dunkelmodus</translation>
    </message>
    <message id="Use a dark appearance for Ombrin">
        <source></source>
        <translation>Dunkles Erscheinungsbild für Ombrin verwenden</translation>
    </message>
    <message id="Search languages">
        <source></source>
        <translation>Sprachen suchen</translation>
    </message>
    <message id="Share AI Result">
        <source></source>
        <translation>KI-Ergebnis teilen</translation>
    </message>
    <message id="Generating Word file…">
        <source></source>
        <translation>Word-Datei wird erstellt …</translation>
    </message>
    <message id="Export Failed">
        <source></source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message id="Save As…">
        <source></source>
        <translation>Sichern unter …</translation>
    </message>
    <message id="Open With Default App">
        <source></source>
        <translation>Mit Standard-App öffnen</translation>
    </message>
    <message id="%n messages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n Nachricht</numerusform>
            <numerusform>%n Nachrichten</numerusform>
        </translation>
    </message>
    <message id="%n notes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n Notiz</numerusform>
            <numerusform>%n Notizen</numerusform>
        </translation>
    </message>
    <message id="Favorites">
        <source></source>
        <translation>Favoriten</translation>
    </message>
    <message id="Summary">
        <source></source>
        <translation>Zusammenfassung</translation>
    </message>
    <message id="Rewrite">
        <source></source>
        <translation>Umschreiben</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>Fragen</translation>
    </message>
    <message id="Custom">
        <source></source>
        <translation>Eigene</translation>
    </message>
    <message id="Click + to add instructions">
        <source></source>
        <translation>Klicke auf +, um Anweisungen hinzuzufügen</translation>
    </message>
    <message id="Professional">
        <source></source>
        <translation>Professionell</translation>
    </message>
    <message id="Polished and work-ready">
        <source></source>
        <translation>Ausgefeilt und arbeitstauglich</translation>
    </message>
    <message id="Casual">
        <source></source>
        <translation>Locker</translation>
    </message>
    <message id="Relaxed and conversational">
        <source></source>
        <translation>Entspannt und im Gesprächston</translation>
    </message>
    <message id="Concise">
        <source></source>
        <translation>Knapp</translation>
    </message>
    <message id="Brief, no fluff">
        <source></source>
        <translation>Kurz, ohne Füllwörter</translation>
    </message>
    <message id="Descriptive">
        <source></source>
        <translation>Anschaulich</translation>
    </message>
    <message id="Rich and detailed">
        <source></source>
        <translation>Reichhaltig und detailliert</translation>
    </message>
    <message id="Technical">
        <source></source>
        <translation>Technisch</translation>
    </message>
    <message id="Precise and domain-accurate">
        <source></source>
        <translation>Präzise und fachlich korrekt</translation>
    </message>
    <message id="Formal email">
        <source></source>
        <translation>Formelle E-Mail</translation>
    </message>
    <message id="Email-ready and formal">
        <source></source>
        <translation>Formell und bereit zum Versenden</translation>
    </message>
    <message id="Academic">
        <source></source>
        <translation>Akademisch</translation>
    </message>
    <message id="Scholarly and structured">
        <source></source>
        <translation>Wissenschaftlich und strukturiert</translation>
    </message>
    <message id="Journal">
        <source></source>
        <translation>Tagebuch</translation>
    </message>
    <message id="Reflective, first-person">
        <source></source>
        <translation>Nachdenklich, in der Ich-Form</translation>
    </message>
    <message id="Social post">
        <source></source>
        <translation>Social-Media-Beitrag</translation>
    </message>
    <message id="Punchy and shareable">
        <source></source>
        <translation>Prägnant und teilbar</translation>
    </message>
    <message id="Formal and precise">
        <source></source>
        <translation>Formell und präzise</translation>
    </message>
    <message id="Medical">
        <source></source>
        <translation>Medizinisch</translation>
    </message>
    <message id="Clinical and precise">
        <source></source>
        <translation>Klinisch und präzise</translation>
    </message>
    <message id="Quick summary">
        <source></source>
        <translation>Kurze Zusammenfassung</translation>
    </message>
    <message id="A few tight sentences">
        <source></source>
        <translation>Ein paar knappe Sätze</translation>
    </message>
    <message id="Detailed">
        <source></source>
        <translation>Ausführlich</translation>
    </message>
    <message id="Full breakdown by topic">
        <source></source>
        <translation>Vollständige Aufschlüsselung nach Themen</translation>
    </message>
    <message id="Bullet points">
        <source></source>
        <translation>Stichpunkte</translation>
    </message>
    <message id="Key points as a list">
        <source></source>
        <translation>Kernpunkte als Liste</translation>
    </message>
    <message id="Meeting minutes">
        <source></source>
        <translation>Besprechungsprotokoll</translation>
    </message>
    <message id="Ready-to-send follow-up">
        <source></source>
        <translation>Versandfertige Nachbereitung</translation>
    </message>
    <message id="Action items">
        <source></source>
        <translation>Aufgaben</translation>
    </message>
    <message id="Tasks and commitments">
        <source></source>
        <translation>Aufgaben und Zusagen</translation>
    </message>
    <message id="Rephrase">
        <source></source>
        <translation>Umformulieren</translation>
    </message>
    <message id="Same meaning, fresh wording">
        <source></source>
        <translation>Gleiche Bedeutung, neue Worte</translation>
    </message>
    <message id="Add structure">
        <source></source>
        <translation>Struktur hinzufügen</translation>
    </message>
    <message id="Headings and sections">
        <source></source>
        <translation>Überschriften und Abschnitte</translation>
    </message>
    <message id="Professional tone">
        <source></source>
        <translation>Professioneller Ton</translation>
    </message>
    <message id="Polished and formal">
        <source></source>
        <translation>Ausgefeilt und formell</translation>
    </message>
    <message id="Fix grammar">
        <source></source>
        <translation>Grammatik korrigieren</translation>
    </message>
    <message id="Clean up errors only">
        <source></source>
        <translation>Nur Fehler bereinigen</translation>
    </message>
    <message id="Simplify">
        <source></source>
        <translation>Vereinfachen</translation>
    </message>
    <message id="Plainer, easier to read">
        <source></source>
        <translation>Schlichter, leichter zu lesen</translation>
    </message>
    <message id="e.g. Weekly Recap">
        <source></source>
        <translation>z. B. Wochenrückblick</translation>
    </message>
    <message id="NAME">
        <source></source>
        <translation>NAME</translation>
    </message>
    <message id="What this tool does">
        <source></source>
        <translation>Was dieses Werkzeug tut</translation>
    </message>
    <message id="DESCRIPTION (OPTIONAL)">
        <source></source>
        <translation>BESCHREIBUNG (OPTIONAL)</translation>
    </message>
    <message id="ADD INSTRUCTIONS">
        <source></source>
        <translation>ANWEISUNGEN HINZUFÜGEN</translation>
    </message>
    <message id="WRITING STYLE (OPTIONAL)">
        <source></source>
        <translation>SCHREIBSTIL (OPTIONAL)</translation>
    </message>
    <message id="Match recording">
        <source></source>
        <translation>Wie Aufnahme</translation>
    </message>
    <message id="Shortest">
        <source></source>
        <translation>Sehr kurz</translation>
    </message>
    <message id="Short">
        <source></source>
        <translation>Kurz</translation>
    </message>
    <message id="Medium">
        <source></source>
        <translation>Mittel</translation>
    </message>
    <message id="Long">
        <source></source>
        <translation>Lang</translation>
    </message>
    <message id="Longest">
        <source></source>
        <translation>Sehr lang</translation>
    </message>
    <message id="Capture live audio now">
        <source></source>
        <translation>Jetzt live Audio aufnehmen</translation>
    </message>
    <message id="Live transcript with speakers">
        <source></source>
        <translation>Live-Transkript mit Sprechern</translation>
    </message>
    <message id="Voice memos, meetings, m4a, mp3…">
        <source></source>
        <translation>Sprachmemos, Meetings, m4a, mp3 …</translation>
    </message>
    <message id="We'll pull the audio track out">
        <source></source>
        <translation>Wir lösen die Tonspur heraus</translation>
    </message>
    <message id="Import podcast">
        <source></source>
        <translation>Podcast importieren</translation>
    </message>
    <message id="Search any show &amp; episode">
        <source></source>
        <translation>Jede Sendung &amp; Folge suchen</translation>
    </message>
    <message id="Video link">
        <source></source>
        <translation>Videolink</translation>
    </message>
    <message id="Paste a URL, get the transcript">
        <source></source>
        <translation>URL einfügen, Transkript erhalten</translation>
    </message>
    <message id="ICON">
        <source></source>
        <translation>SYMBOL</translation>
    </message>
    <message id="COLOR">
        <source></source>
        <translation>FARBE</translation>
    </message>
    <message id="Import from Video">
        <source></source>
        <translation>Aus Video importieren</translation>
    </message>
    <message id="Import from Podcast">
        <source></source>
        <translation>Aus Podcast importieren</translation>
    </message>
    <message id="Paste a video link. We'll pull its captions and turn them into a note — the video needs to have captions.">
        <source></source>
        <translation>Füge einen Videolink ein. Wir holen die Untertitel und machen daraus eine Notiz – das Video muss Untertitel haben.</translation>
    </message>
    <message id="Paste an Apple Podcasts episode link or an RSS feed URL. We'll transcribe it in the background — the note appears now and fills in when it's ready.">
        <source></source>
        <translation>Füge den Link einer Apple-Podcasts-Folge oder die URL eines RSS-Feeds ein. Wir transkribieren sie im Hintergrund – die Notiz erscheint sofort und füllt sich, sobald sie fertig ist.</translation>
    </message>
    <message id="VIDEO LINK">
        <source></source>
        <translation>VIDEOLINK</translation>
    </message>
    <message id="PODCAST URL">
        <source></source>
        <translation>PODCAST-URL</translation>
    </message>
    <message id="Too many imports right now. Please try again in a moment.">
        <source></source>
        <translation>Gerade laufen zu viele Importe. Bitte versuche es gleich noch einmal.</translation>
    </message>
    <message id="We couldn't find that video. Check the link and try again.">
        <source></source>
        <translation>Wir konnten dieses Video nicht finden. Prüfe den Link und versuche es erneut.</translation>
    </message>
    <message id="Something went wrong. Please try again in a moment.">
        <source></source>
        <translation>Etwas ist schiefgelaufen. Bitte versuche es gleich noch einmal.</translation>
    </message>
    <message id="Importing…">
        <source></source>
        <translation>Wird importiert …</translation>
    </message>
    <message id="Submitting…">
        <source></source>
        <translation>Wird gesendet …</translation>
    </message>
    <message id="Edit title">
        <source></source>
        <translation>Titel bearbeiten</translation>
    </message>
    <message id="Move">
        <source></source>
        <translation>Verschieben</translation>
    </message>
    <message id="More">
        <source></source>
        <translation>Mehr</translation>
    </message>
    <message id="Transcription failed — click to retry">
        <source></source>
        <translation>Transkription fehlgeschlagen – zum Wiederholen klicken</translation>
    </message>
    <message id="Click the record button, or import audio or video above.">
        <source></source>
        <translation>Klicke auf die Aufnahmetaste oder importiere oben Audio oder Video.</translation>
    </message>
    <message id="RECOVERING">
        <source></source>
        <translation>WIRD WIEDERHERGESTELLT</translation>
    </message>
    <message id="CONNECTING">
        <source></source>
        <translation>VERBINDET</translation>
    </message>
    <message id="PAUSED">
        <source></source>
        <translation>PAUSIERT</translation>
    </message>
    <message id="RECORDING">
        <source></source>
        <translation>AUFNAHME</translation>
    </message>
    <message id="Saving…">
        <source></source>
        <translation>Wird gesichert …</translation>
    </message>
    <message id="Joining the meeting…">
        <source></source>
        <translation>Tritt dem Meeting bei …</translation>
    </message>
    <message id="Waiting to be let in…">
        <source></source>
        <translation>Wartet auf Einlass …</translation>
    </message>
    <message id="In the meeting — taking notes">
        <source></source>
        <translation>Im Meeting – schreibt mit</translation>
    </message>
    <message id="Meeting ended">
        <source></source>
        <translation>Meeting beendet</translation>
    </message>
    <message id="Couldn't join">
        <source></source>
        <translation>Beitritt fehlgeschlagen</translation>
    </message>
    <message id="Save &amp; close">
        <source></source>
        <translation>Sichern &amp; schließen</translation>
    </message>
    <message id="Leave &amp; save">
        <source></source>
        <translation>Verlassen &amp; sichern</translation>
    </message>
    <message id="See your upcoming meetings here and join with one click.">
        <source></source>
        <translation>Sieh hier deine anstehenden Meetings und tritt mit einem Klick bei.</translation>
    </message>
    <message id="AI Chat">
        <source></source>
        <translation>KI-Chat</translation>
    </message>
    <message id="Paragraph">
        <source></source>
        <translation>Absatz</translation>
    </message>
    <message id="Bullets">
        <source></source>
        <translation>Stichpunkte</translation>
    </message>
    <message id="Quick sync — where are we on the launch?">
        <source></source>
        <translation>Kurzer Abgleich – wie weit sind wir mit dem Launch?</translation>
    </message>
    <message id="Design's done. Shipping the build tonight.">
        <source></source>
        <translation>Das Design steht. Der Build geht heute Abend raus.</translation>
    </message>
    <message id="I'll take the release notes.">
        <source></source>
        <translation>Ich übernehme die Release Notes.</translation>
    </message>
    <message id="Launch Planning — Sprint 12">
        <source></source>
        <translation>Launch-Planung – Sprint 12</translation>
    </message>
    <message id="confirm launch date with the team">
        <source></source>
        <translation>Launch-Termin mit dem Team bestätigen</translation>
    </message>
    <message id="ship tonight's build to TestFlight">
        <source></source>
        <translation>den Build heute Abend an die Tester ausliefern</translation>
    </message>
    <message id="draft release notes by Friday">
        <source></source>
        <translation>Release Notes bis Freitag entwerfen</translation>
    </message>
    <message id="book the launch retro for Tuesday">
        <source></source>
        <translation>Launch-Retro für Dienstag ansetzen</translation>
    </message>
    <message id="share the pricing update with sales">
        <source></source>
        <translation>Preisänderung mit dem Vertrieb teilen</translation>
    </message>
    <message id="Summary, action items, and a chat-able transcript — from recordings, podcasts, files, or links. In 70+ languages.">
        <source></source>
        <translation>Zusammenfassung, Aufgaben und ein Transkript zum Chatten – aus Aufnahmen, Podcasts, Dateien oder Links. In über 70 Sprachen.</translation>
    </message>
    <message id="App Store search">
        <source></source>
        <translation>Suche im App Store</translation>
    </message>
    <message id="Friend or colleague">
        <source></source>
        <translation>Freunde oder Kollegen</translation>
    </message>
    <message id="Google / web search">
        <source></source>
        <translation>Google / Websuche</translation>
    </message>
    <message id="Podcast or newsletter">
        <source></source>
        <translation>Podcast oder Newsletter</translation>
    </message>
    <message id="Somewhere else">
        <source></source>
        <translation>Woanders</translation>
    </message>
    <message id="Meetings &amp; work">
        <source></source>
        <translation>Meetings &amp; Arbeit</translation>
    </message>
    <message id="Lectures &amp; study">
        <source></source>
        <translation>Vorlesungen &amp; Lernen</translation>
    </message>
    <message id="Interviews">
        <source></source>
        <translation>Interviews</translation>
    </message>
    <message id="Podcasts">
        <source></source>
        <translation>Podcasts</translation>
    </message>
    <message id="Ideas &amp; voice memos">
        <source></source>
        <translation>Ideen &amp; Sprachmemos</translation>
    </message>
    <message id="Content creation">
        <source></source>
        <translation>Content-Erstellung</translation>
    </message>
    <message id="Journaling &amp; personal">
        <source></source>
        <translation>Tagebuch &amp; Persönliches</translation>
    </message>
    <message id="Something else">
        <source></source>
        <translation>Etwas anderes</translation>
    </message>
    <message id="This helps us make Ombrin better for you.">
        <source></source>
        <translation>Das hilft uns, Ombrin für dich besser zu machen.</translation>
    </message>
    <message id="Transcription keeps working after you leave the app. One quiet ping when your note is done — no marketing, ever.">
        <source></source>
        <translation>Die Transkription läuft weiter, auch wenn du die App verlässt. Ein dezenter Hinweis, wenn deine Notiz fertig ist – niemals Werbung.</translation>
    </message>
    <message id="Sign in">
        <source></source>
        <translation>Anmelden</translation>
    </message>
    <message id="Waiting for the browser…">
        <source></source>
        <translation>Warten auf den Browser …</translation>
    </message>
    <message id="You're signed in. You can close this tab and return to Ombrin.">
        <source></source>
        <translation>Du bist angemeldet. Du kannst diesen Tab schließen und zu Ombrin zurückkehren.</translation>
    </message>
    <message id="This sign-in link doesn't belong to a running sign-in.">
        <source></source>
        <translation>Dieser Anmeldelink gehört zu keiner laufenden Anmeldung.</translation>
    </message>
    <message id="It is safe to leave. We'll notify you when processing is complete (%1).">
        <source></source>
        <translation>Du kannst diese Ansicht verlassen. Wir benachrichtigen dich, wenn die Verarbeitung abgeschlossen ist (%1).</translation>
    </message>
    <message id="Leave — keep processing in the background">
        <source></source>
        <translation>Verlassen – im Hintergrund weiterverarbeiten</translation>
    </message>
    <message id="All done!">
        <source></source>
        <translation>Alles fertig!</translation>
    </message>
    <message id="Your summary and transcript are ready!">
        <source></source>
        <translation>Deine Zusammenfassung und dein Transkript sind fertig!</translation>
    </message>
    <message id="Listening — your transcript will appear here when you finish">
        <source></source>
        <translation>Hört zu – dein Transkript erscheint hier, wenn du fertig bist</translation>
    </message>
    <message id="New Note">
        <source></source>
        <translation>Neue Notiz</translation>
    </message>
    <message id="Paused">
        <source></source>
        <translation>Pausiert</translation>
    </message>
    <message id="Click the mic to start recording">
        <source></source>
        <translation>Klicke auf das Mikrofon, um die Aufnahme zu starten</translation>
    </message>
    <message id="Resume">
        <source></source>
        <translation>Fortsetzen</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Beenden</translation>
    </message>
    <message id="Microphone lost">
        <source></source>
        <translation>Mikrofon getrennt</translation>
    </message>
    <message id="Save Recording">
        <source></source>
        <translation>Aufnahme sichern</translation>
    </message>
    <message id="Not Now">
        <source></source>
        <translation>Nicht jetzt</translation>
    </message>
    <message id="Recording stopped">
        <source></source>
        <translation>Aufnahme beendet</translation>
    </message>
    <message id="Recording reached the 30-minute limit and is now processing.">
        <source></source>
        <translation>Die Aufnahme hat das Limit von 30 Minuten erreicht und wird jetzt verarbeitet.</translation>
    </message>
    <message id="Follow the system's language">
        <source></source>
        <translation>Sprache des Systems verwenden</translation>
    </message>
    <message id="Choose the language Ombrin's screens appear in. This is separate from your system's language and from the transcription language.">
        <source></source>
        <translation>Wähle die Sprache, in der Ombrin angezeigt wird. Sie ist unabhängig von der Sprache deines Systems und von der Transkriptionssprache.</translation>
    </message>
    <message id="Help us make Ombrin better">
        <source></source>
        <translation>Hilf uns, Ombrin besser zu machen</translation>
    </message>
    <message id="We take your experience seriously and read every message. Whatever would make Ombrin work better for you - an idea, a frustration, a wish - we want to hear it.">
        <source></source>
        <translation>Wir nehmen deine Erfahrungen ernst und lesen jede Nachricht. Was auch immer Ombrin für dich besser machen würde – eine Idee, ein Ärgernis, ein Wunsch –, wir wollen es hören.</translation>
    </message>
    <message id="Your feedback">
        <source></source>
        <translation>Dein Feedback</translation>
    </message>
    <message id="Tell us in your own words - the more specific, the more it helps.">
        <source></source>
        <translation>Erzähl es uns in deinen eigenen Worten – je genauer, desto hilfreicher.</translation>
    </message>
    <message id="Send feedback">
        <source></source>
        <translation>Feedback senden</translation>
    </message>
    <message id="Your app version and device info are attached automatically - no personal data.">
        <source></source>
        <translation>App-Version und Geräteinfos werden automatisch angehängt – keine persönlichen Daten.</translation>
    </message>
    <message id="Thanks - we got it">
        <source></source>
        <translation>Danke – ist angekommen</translation>
    </message>
    <message id="We read every message. Your feedback shapes what we build next.">
        <source></source>
        <translation>Wir lesen jede Nachricht. Dein Feedback bestimmt, was wir als Nächstes bauen.</translation>
    </message>
    <message id="What went wrong?">
        <source></source>
        <translation>Was ist schiefgelaufen?</translation>
    </message>
    <message id="Pick what best describes it — or choose “Something else” and tell us in your own words.">
        <source></source>
        <translation>Wähle, was es am besten beschreibt – oder wähle „Something else“ und erzähl es uns in deinen eigenen Worten.</translation>
    </message>
    <message id="Details (optional)">
        <source></source>
        <translation>Details (optional)</translation>
    </message>
    <message id="Describe what happened — and the steps to reproduce it, if you can.">
        <source></source>
        <translation>Beschreibe, was passiert ist – und wenn möglich, wie man es nachstellen kann.</translation>
    </message>
    <message id="Send report">
        <source></source>
        <translation>Bericht senden</translation>
    </message>
    <message id="Your app version and device info are attached automatically to help us debug — no personal data.">
        <source></source>
        <translation>App-Version und Geräteinfos werden automatisch angehängt, damit wir den Fehler finden – keine persönlichen Daten.</translation>
    </message>
    <message id="Thanks — we got it">
        <source></source>
        <translation>Danke – ist angekommen</translation>
    </message>
    <message id="We read every report. If we need more detail, we'll reach out.">
        <source></source>
        <translation>Wir lesen jeden Bericht. Wenn wir mehr wissen müssen, melden wir uns.</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>Details</translation>
    </message>
    <message id="Smaller files, good for voice memos">
        <source></source>
        <translation>Kleinere Dateien, gut für Sprachmemos</translation>
    </message>
    <message id="Balanced quality &amp; size (recommended)">
        <source></source>
        <translation>Ausgewogene Qualität &amp; Größe (empfohlen)</translation>
    </message>
    <message id="Best quality, larger files">
        <source></source>
        <translation>Beste Qualität, größere Dateien</translation>
    </message>
    <message id="Your data has been deleted. The app will restart fresh.">
        <source></source>
        <translation>Deine Daten wurden gelöscht. Die App startet neu.</translation>
    </message>
    <message id="Your data has been deleted from this device. Our servers did not accept this device's session, so the deletion there could not be confirmed. The app will restart fresh.">
        <source></source>
        <translation>Deine Daten wurden von diesem Gerät gelöscht. Unsere Server haben die Sitzung dieses Geräts nicht akzeptiert, daher konnte das Löschen dort nicht bestätigt werden. Die App startet neu.</translation>
    </message>
    <message id="Your data has been deleted from this device. This device had no session with our servers, so nothing could be deleted there. The app will restart fresh.">
        <source></source>
        <translation>Deine Daten wurden von diesem Gerät gelöscht. Dieses Gerät hatte keine Sitzung mit unseren Servern, daher konnte dort nichts gelöscht werden. Die App startet neu.</translation>
    </message>
    <message id="High">
        <source></source>
        <translation>Hoch</translation>
    </message>
    <message id="Auto-detect">
        <source></source>
        <translation>Automatisch erkennen</translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>Standard</translation>
    </message>
    <message id="Ultra">
        <source></source>
        <translation>Ultra</translation>
    </message>
    <message id="Version %1 (%2)">
        <source></source>
        <translation>Version %1 (%2)</translation>
    </message>
    <message id="Welcome">
        <source></source>
        <translation>Willkommen</translation>
    </message>
    <message id="Click to sign in or create account">
        <source></source>
        <translation>Klicke, um dich anzumelden oder ein Konto zu erstellen</translation>
    </message>
    <message id="AI Result">
        <source></source>
        <translation>KI-Ergebnis</translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>Text</translation>
    </message>
    <message id="Plain text (.txt)">
        <source></source>
        <translation>Reiner Text (.txt)</translation>
    </message>
    <message id="PDF">
        <source></source>
        <translation>PDF</translation>
    </message>
    <message id="PDF document (.pdf)">
        <source></source>
        <translation>PDF-Dokument (.pdf)</translation>
    </message>
    <message id="Word">
        <source></source>
        <translation>Word</translation>
    </message>
    <message id="Word document (.docx)">
        <source></source>
        <translation>Word-Dokument (.docx)</translation>
    </message>
    <message id="Copy to clipboard">
        <source></source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message id="Share Audio">
        <source></source>
        <translation>Audio teilen</translation>
    </message>
    <message id="Original recording (.m4a)">
        <source></source>
        <translation>Originalaufnahme (.m4a)</translation>
    </message>
    <message id="Quick Actions">
        <source></source>
        <translation>Schnellaktionen</translation>
    </message>
    <message id="Enter the 6-digit code we sent to %1. It's valid for 10 minutes.">
        <source></source>
        <translation>Gib den 6-stelligen Code ein, den wir an %1 gesendet haben. Er ist 10 Minuten lang gültig.</translation>
    </message>
    <message id="New folder">
        <source></source>
        <translation>Neuer Ordner</translation>
    </message>
    <message id="Folders">
        <source></source>
        <translation>Ordner</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>Suchen</translation>
    </message>
    <message id="Clear search">
        <source></source>
        <translation>Suche leeren</translation>
    </message>
    <message id="Close search">
        <source></source>
        <translation>Suche schließen</translation>
    </message>
    <message id="The recording, its transcript and its summary will be deleted. This can't be undone.">
        <source></source>
        <translation>Die Aufnahme, ihr Transkript und ihre Zusammenfassung werden gelöscht. Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message id="Couldn’t Save">
        <source></source>
        <translation>Sichern fehlgeschlagen</translation>
    </message>
    <message id="“%1” could not be saved: %2">
        <source></source>
        <translation>„%1“ konnte nicht gesichert werden: %2</translation>
    </message>
    <message id="Couldn’t Open">
        <source></source>
        <translation>Öffnen fehlgeschlagen</translation>
    </message>
    <message id="No application could open “%1”.">
        <source></source>
        <translation>Keine Anwendung konnte „%1“ öffnen.</translation>
    </message>
    <message id="This note is still being transcribed. AI tools can run once its transcript is ready.">
        <source></source>
        <translation>Diese Notiz wird noch transkribiert. KI-Werkzeuge können laufen, sobald ihr Transkript fertig ist.</translation>
    </message>
    <message id="The transcription of this note failed, so AI tools have no transcript to work on. Try Again first.">
        <source></source>
        <translation>Die Transkription dieser Notiz ist fehlgeschlagen, daher haben KI-Werkzeuge kein Transkript. Zuerst „Erneut versuchen“.</translation>
    </message>
    <message id="Back to AI Tools">
        <source></source>
        <translation>Zurück zu den KI-Werkzeugen</translation>
    </message>
    <message id="AI">
        <source></source>
        <translation>KI</translation>
    </message>
    <message id="MICROPHONE LOST">
        <source></source>
        <translation>MIKROFON GETRENNT</translation>
    </message>
    <message id="READY">
        <source></source>
        <translation>BEREIT</translation>
    </message>
    <message id="End the meeting?">
        <source></source>
        <translation>Meeting beenden?</translation>
    </message>
    <message id="Closing Ombrin ends the meeting in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Wenn du Ombrin schließt, endet das laufende Meeting. Das Aufgenommene sichern oder verwerfen?</translation>
    </message>
    <message id="Save and Close">
        <source></source>
        <translation>Sichern und schließen</translation>
    </message>
    <message id="Your note is ready.">
        <source></source>
        <translation>Deine Notiz ist fertig.</translation>
    </message>
    <message id="“%1” is ready.">
        <source></source>
        <translation>„%1“ ist fertig.</translation>
    </message>
    <message id="Transcript ready">
        <source></source>
        <translation>Transkript fertig</translation>
    </message>
    <message id="Quick Record">
        <source></source>
        <translation>Schnellaufnahme</translation>
    </message>
    <message id="Click to instantly start recording a voice note.">
        <source></source>
        <translation>Klicken, um sofort eine Sprachnotiz aufzunehmen.</translation>
    </message>
    <message id="Latest note">
        <source></source>
        <translation>Neueste Notiz</translation>
    </message>
    <message id="No notes yet.&#xA;Tap record to start!">
        <source></source>
        <translation>Noch keine Notizen.
Tippe auf Aufnehmen, um zu starten!</translation>
    </message>
    <message id="Click to">
        <source></source>
        <translation>Klicken zum</translation>
    </message>
    <message id="New Folder…">
        <source></source>
        <translation>Neuer Ordner…</translation>
    </message>
    <message id="By continuing, you agree to our %1Terms of Use%2 and %3Privacy Policy%4.">
        <source></source>
        <translation>Indem du fortfährst, stimmst du unseren %1Nutzungsbedingungen%2 und unserer %3Datenschutzerklärung%4 zu.</translation>
    </message>
    <message id="Where did you&#xA;hear about Ombrin?">
        <source></source>
        <translation>Wie hast du
von Ombrin erfahren?</translation>
    </message>
    <message id="What will you&#xA;use Ombrin for?">
        <source></source>
        <translation>Wofür wirst du
Ombrin nutzen?</translation>
    </message>
    <message id="Hit record.&#xA;Every word, captured.">
        <source></source>
        <translation>Aufnahme starten.
Jedes Wort festgehalten.</translation>
    </message>
    <message id="The meeting ends.&#xA;The notes are done.">
        <source></source>
        <translation>Das Meeting endet.
Die Notizen sind fertig.</translation>
    </message>
    <message id="Know the moment&#xA;your notes are ready.">
        <source></source>
        <translation>Erfahre sofort, wenn
deine Notizen fertig sind.</translation>
    </message>
    <message id="Ask AI: “What’s blocking the launch?”">
        <source></source>
        <translation>KI fragen: „Was blockiert den Launch?“</translation>
    </message>
    <message id="Your settings couldn’t be read and were reset. The old file was kept beside it as “%1”.">
        <source></source>
        <translation>Deine Einstellungen konnten nicht gelesen werden und wurden zurückgesetzt. Die alte Datei wurde daneben als „%1“ aufbewahrt.</translation>
    </message>
    <message id="More tabs">
        <source></source>
        <translation>Weitere Tabs</translation>
    </message>
    <message id="Previous tabs">
        <source></source>
        <translation>Vorherige Tabs</translation>
    </message>
    <message id="Something went wrong. Please check your connection and try again.">
        <source></source>
        <translation>Etwas ist schiefgelaufen. Bitte prüfe deine Verbindung und versuche es erneut.</translation>
    </message>
    <message id="Please enter a valid email address.">
        <source></source>
        <translation>Bitte gib eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message id="Please enter your first name.">
        <source></source>
        <translation>Bitte gib deinen Vornamen ein.</translation>
    </message>
    <message id="Password must be at least 8 characters.">
        <source></source>
        <translation>Das Passwort muss mindestens 8 Zeichen lang sein.</translation>
    </message>
    <message id="Please enter your password.">
        <source></source>
        <translation>Bitte gib dein Passwort ein.</translation>
    </message>
    <message id="Email or password is incorrect.">
        <source></source>
        <translation>E-Mail-Adresse oder Passwort ist falsch.</translation>
    </message>
    <message id="Google sign-in didn't complete. Please try again.">
        <source></source>
        <translation>Die Google-Anmeldung wurde nicht abgeschlossen. Bitte versuche es erneut.</translation>
    </message>
    <message id="Storage is unavailable — notes won’t be saved this session.">
        <source></source>
        <translation>Der Speicher ist nicht verfügbar – Notizen werden in dieser Sitzung nicht gespeichert.</translation>
    </message>
    <message id="Your notes database was written by a newer version of Ombrin and was left as it is. Open it with that version — notes won’t be saved this session.">
        <source></source>
        <translation>Deine Notizdatenbank wurde von einer neueren Version von Ombrin geschrieben und blieb unverändert. Öffne sie mit dieser Version – Notizen werden in dieser Sitzung nicht gespeichert.</translation>
    </message>
    <message id="Cannot play while recording. Stop the recording first.">
        <source></source>
        <translation>Während einer Aufnahme kann nichts abgespielt werden. Beende zuerst die Aufnahme.</translation>
    </message>
    <message id="Failed to prepare recorder.">
        <source></source>
        <translation>Die Aufnahme konnte nicht vorbereitet werden.</translation>
    </message>
    <message id="Microphone access is off. Allow it in your desktop's sound or privacy settings to use live mode.">
        <source></source>
        <translation>Der Mikrofonzugriff ist aus. Erlaube ihn in den Ton- oder Datenschutzeinstellungen deines Desktops, um den Live-Modus zu nutzen.</translation>
    </message>
    <message id="The live transcription connection could not be opened.">
        <source></source>
        <translation>Die Verbindung für die Live-Transkription konnte nicht geöffnet werden.</translation>
    </message>
    <message id="The live transcription connection was closed.">
        <source></source>
        <translation>Die Verbindung für die Live-Transkription wurde geschlossen.</translation>
    </message>
    <message id="You need to be signed in to use live mode.">
        <source></source>
        <translation>Du musst angemeldet sein, um den Live-Modus zu nutzen.</translation>
    </message>
    <message id="The microphone could not be started.">
        <source></source>
        <translation>Das Mikrofon konnte nicht gestartet werden.</translation>
    </message>
    <message id="Live transcription error">
        <source></source>
        <translation>Fehler bei der Live-Transkription</translation>
    </message>
    <message id="The connection dropped and we couldn't recover the recording.">
        <source></source>
        <translation>Die Verbindung ist abgebrochen und die Aufnahme konnte nicht wiederhergestellt werden.</translation>
    </message>
    <message id="Microphone access is required. Please allow it in your desktop's sound or privacy settings.">
        <source></source>
        <translation>Mikrofonzugriff ist erforderlich. Bitte erlaube ihn in den Ton- oder Datenschutzeinstellungen deines Desktops.</translation>
    </message>
    <message id="The microphone was disconnected. What was recorded so far is kept — save it now, or reconnect a microphone and resume.">
        <source></source>
        <translation>Das Mikrofon wurde getrennt. Was bisher aufgenommen wurde, bleibt erhalten – speichere es jetzt oder schließe ein Mikrofon an und setze fort.</translation>
    </message>
    <message id="No microphone is available yet. Reconnect one to resume, or save what was recorded.">
        <source></source>
        <translation>Noch ist kein Mikrofon verfügbar. Schließe eines an, um fortzufahren, oder speichere, was aufgenommen wurde.</translation>
    </message>
    <message id="No backend is configured.">
        <source></source>
        <translation>Es ist kein Backend eingerichtet.</translation>
    </message>
    <message id="Transcription failed.">
        <source></source>
        <translation>Die Transkription ist fehlgeschlagen.</translation>
    </message>
    <message id="The request timed out.">
        <source></source>
        <translation>Die Anfrage hat zu lange gedauert.</translation>
    </message>
    <message id="The request was cancelled.">
        <source></source>
        <translation>Die Anfrage wurde abgebrochen.</translation>
    </message>
    <message id="No transcript in your language for this video.">
        <source></source>
        <translation>Für dieses Video gibt es kein Transkript in deiner Sprache.</translation>
    </message>
    <message id="Invalid server URL">
        <source></source>
        <translation>Ungültige Serveradresse</translation>
    </message>
    <message id="Invalid server response">
        <source></source>
        <translation>Ungültige Serverantwort</translation>
    </message>
    <message id="Session expired. Please restart the app.">
        <source></source>
        <translation>Die Sitzung ist abgelaufen. Bitte starte die App neu.</translation>
    </message>
    <message id="Service temporarily unavailable. Please try again later.">
        <source></source>
        <translation>Der Dienst ist vorübergehend nicht verfügbar. Bitte versuche es später erneut.</translation>
    </message>
    <message id="The import took too long. Please try again.">
        <source></source>
        <translation>Der Import hat zu lange gedauert. Bitte versuche es erneut.</translation>
    </message>
    <message id="The request could not be written: a number is not finite.">
        <source></source>
        <translation>Die Anfrage konnte nicht geschrieben werden: Eine Zahl ist nicht endlich.</translation>
    </message>
    <message id="The server's reply is not a JSON object.">
        <source></source>
        <translation>Die Antwort des Servers ist kein JSON-Objekt.</translation>
    </message>
    <message id="No audio input device is available.">
        <source></source>
        <translation>Es ist kein Audioeingang verfügbar.</translation>
    </message>
    <message id="The file could not be read as audio.">
        <source></source>
        <translation>Die Datei konnte nicht als Audio gelesen werden.</translation>
    </message>
    <message id="The file has no audio that can be played.">
        <source></source>
        <translation>Die Datei enthält keinen abspielbaren Ton.</translation>
    </message>
    <message id="The file's audio cannot be decoded.">
        <source></source>
        <translation>Der Ton der Datei kann nicht dekodiert werden.</translation>
    </message>
    <message id="The audio file could not be read to its end.">
        <source></source>
        <translation>Die Audiodatei konnte nicht bis zum Ende gelesen werden.</translation>
    </message>
    <message id="No audio output is available.">
        <source></source>
        <translation>Es ist keine Audioausgabe verfügbar.</translation>
    </message>
    <message id="The file does not exist.">
        <source></source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message id="The file is not a readable audio file.">
        <source></source>
        <translation>Die Datei ist keine lesbare Audiodatei.</translation>
    </message>
    <message id="The file holds no audio.">
        <source></source>
        <translation>Die Datei enthält keinen Ton.</translation>
    </message>
    <message id="The file has no audio track.">
        <source></source>
        <translation>Die Datei hat keine Tonspur.</translation>
    </message>
    <message id="The audio track cannot be decoded.">
        <source></source>
        <translation>Die Tonspur kann nicht dekodiert werden.</translation>
    </message>
    <message id="No decoder">
        <source></source>
        <translation>Kein Decoder</translation>
    </message>
    <message id="Decoder set-up failed">
        <source></source>
        <translation>Der Decoder konnte nicht eingerichtet werden</translation>
    </message>
    <message id="The M4A writer could not be created">
        <source></source>
        <translation>Die M4A-Datei konnte nicht angelegt werden</translation>
    </message>
    <message id="No AAC encoder">
        <source></source>
        <translation>Kein AAC-Encoder</translation>
    </message>
    <message id="Encoder set-up failed">
        <source></source>
        <translation>Der Encoder konnte nicht eingerichtet werden</translation>
    </message>
    <message id="The output file could not be written">
        <source></source>
        <translation>Die Ausgabedatei konnte nicht geschrieben werden</translation>
    </message>
    <message id="Out of memory">
        <source></source>
        <translation>Nicht genug Arbeitsspeicher</translation>
    </message>
    <message id="Resampler set-up failed">
        <source></source>
        <translation>Der Resampler konnte nicht eingerichtet werden</translation>
    </message>
    <message id="Resampling failed">
        <source></source>
        <translation>Resampling fehlgeschlagen</translation>
    </message>
    <message id="Encoding failed">
        <source></source>
        <translation>Kodieren fehlgeschlagen</translation>
    </message>
    <message id="Decoding failed">
        <source></source>
        <translation>Dekodieren fehlgeschlagen</translation>
    </message>
    <message id="Reading the file failed">
        <source></source>
        <translation>Die Datei konnte nicht gelesen werden</translation>
    </message>
    <message id="Google isn't configured.">
        <source></source>
        <translation>Google ist nicht eingerichtet.</translation>
    </message>
    <message id="Sign-in was cancelled or failed.">
        <source></source>
        <translation>Die Anmeldung wurde abgebrochen oder ist fehlgeschlagen.</translation>
    </message>
    <message id="Couldn't get calendar access.">
        <source></source>
        <translation>Kein Zugriff auf den Kalender möglich.</translation>
    </message>
    <message id="Please reconnect your calendar.">
        <source></source>
        <translation>Bitte verbinde deinen Kalender erneut.</translation>
    </message>
    <message id="Couldn't load your calendar.">
        <source></source>
        <translation>Dein Kalender konnte nicht geladen werden.</translation>
    </message>
    <message id="No transcript came back for this recording.">
        <source></source>
        <translation>Für diese Aufnahme kam kein Transkript zurück.</translation>
    </message>
    <message id="The live transcription ended before anything was heard.">
        <source></source>
        <translation>Die Live-Transkription endete, bevor etwas zu hören war.</translation>
    </message>
    <message id="Ombrin was closed before the meeting was transcribed.">
        <source></source>
        <translation>Ombrin wurde geschlossen, bevor das Meeting transkribiert war.</translation>
    </message>
    <message id="Please check the link and try again.">
        <source></source>
        <translation>Bitte prüfe den Link und versuche es erneut.</translation>
    </message>
    <message id="Couldn't generate a summary. Please try again.">
        <source></source>
        <translation>Die Zusammenfassung konnte nicht erstellt werden. Bitte versuche es erneut.</translation>
    </message>
    <message id="Couldn't generate a summary. Check your connection and try again.">
        <source></source>
        <translation>Die Zusammenfassung konnte nicht erstellt werden. Prüfe deine Verbindung und versuche es erneut.</translation>
    </message>
    <message id="The summary came back empty. Please try again.">
        <source></source>
        <translation>Die Zusammenfassung kam leer zurück. Bitte versuche es erneut.</translation>
    </message>
    <message id="This video has no audio track to transcribe.">
        <source></source>
        <translation>Dieses Video hat keine Tonspur, die transkribiert werden kann.</translation>
    </message>
    <message id="Produced an empty audio file.">
        <source></source>
        <translation>Die erzeugte Audiodatei ist leer.</translation>
    </message>
    <message id="Export failed.">
        <source></source>
        <translation>Export fehlgeschlagen.</translation>
    </message>
    <message id="Transcription failed: an unknown error occurred.">
        <source></source>
        <translation>Die Transkription ist fehlgeschlagen: Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
    <message id="This import took too long. Click to try again.">
        <source></source>
        <translation>Dieser Import hat zu lange gedauert. Klicke, um es erneut zu versuchen.</translation>
    </message>
    <message id="Podcast transcription failed.">
        <source></source>
        <translation>Die Podcast-Transkription ist fehlgeschlagen.</translation>
    </message>
    <message id="The audio file for this recording is missing, so it can't be transcribed again.">
        <source></source>
        <translation>Die Audiodatei dieser Aufnahme fehlt, daher kann sie nicht erneut transkribiert werden.</translation>
    </message>
    <message id="Processing stopped when Ombrin closed. Click Try Again to transcribe it.">
        <source></source>
        <translation>Die Verarbeitung wurde beim Schließen von Ombrin unterbrochen. Klicke auf „Erneut versuchen“, um sie zu transkribieren.</translation>
    </message>
    <message id="This recording was cut short when Ombrin closed. Click Try Again to transcribe it.">
        <source></source>
        <translation>Diese Aufnahme wurde beim Schließen von Ombrin abgebrochen. Klicke auf „Erneut versuchen“, um sie zu transkribieren.</translation>
    </message>
    <message id="The audio output could not be opened.">
        <source></source>
        <translation>Die Audioausgabe konnte nicht geöffnet werden.</translation>
    </message>
    <message id="The connection closed before the server replied.">
        <source></source>
        <translation>Die Verbindung wurde geschlossen, bevor der Server geantwortet hat.</translation>
    </message>
    <message id="The audio libraries do not match this program.">
        <source></source>
        <translation>Die Audiobibliotheken passen nicht zu diesem Programm.</translation>
    </message>
    <message id="The keyring is locked">
        <source></source>
        <translation>Der Schlüsselbund ist gesperrt</translation>
    </message>
    <message id="Transcription failed: %1">
        <source></source>
        <translation>Die Transkription ist fehlgeschlagen: %1</translation>
    </message>
    <message id="Server error (%1): %2">
        <source></source>
        <translation>Serverfehler (%1): %2</translation>
    </message>
    <message id="Failed to start recording: %1">
        <source></source>
        <translation>Die Aufnahme konnte nicht gestartet werden: %1</translation>
    </message>
    <message id="The audio file could not be opened. %1">
        <source></source>
        <translation>Die Audiodatei konnte nicht geöffnet werden. %1</translation>
    </message>
    <message id="Couldn't extract audio from the video. %1">
        <source></source>
        <translation>Der Ton konnte nicht aus dem Video gelesen werden. %1</translation>
    </message>
    <message id="Couldn’t export Word file. %1">
        <source></source>
        <translation>Die Word-Datei konnte nicht exportiert werden. %1</translation>
    </message>
    <message id="Your recording was %1 — the limit is %2.">
        <source></source>
        <translation>Deine Aufnahme war %1 lang – die Grenze liegt bei %2.</translation>
    </message>
    <message id="The extracted audio is too large (%1 MB). The limit is 25 MB — try a shorter clip.">
        <source></source>
        <translation>Der extrahierte Ton ist zu groß (%1 MB). Die Grenze liegt bei 25 MB – versuche es mit einem kürzeren Ausschnitt.</translation>
    </message>
    <message id="The file “%1” couldn’t be opened because there is no such file.">
        <source></source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden, weil sie nicht existiert.</translation>
    </message>
    <message id="“%1” couldn’t be copied because an item with the same name already exists.">
        <source></source>
        <translation>„%1“ konnte nicht kopiert werden, weil bereits ein Objekt mit diesem Namen existiert.</translation>
    </message>
    <message id="“%1” couldn’t be copied: %2">
        <source></source>
        <translation>„%1“ konnte nicht kopiert werden: %2</translation>
    </message>
    <message id="The file “%1” couldn’t be opened: %2">
        <source></source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message id="The file “%1” couldn’t be read: %2">
        <source></source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message id="Could not write %1">
        <source></source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message id="The rewritten file could not replace the original (%1).">
        <source></source>
        <translation>Die neu geschriebene Datei konnte das Original nicht ersetzen (%1).</translation>
    </message>
    <message id="The audio libraries could not be loaded: %1">
        <source></source>
        <translation>Die Audiobibliotheken konnten nicht geladen werden: %1</translation>
    </message>
    <message id="The audio output stopped (error %1).">
        <source></source>
        <translation>Die Audioausgabe wurde angehalten (Fehler %1).</translation>
    </message>
    <message id="The audio input could not be opened (error %1).">
        <source></source>
        <translation>Der Audioeingang konnte nicht geöffnet werden (Fehler %1).</translation>
    </message>
    <message id="The file could not be opened as media (%1).">
        <source></source>
        <translation>Die Datei konnte nicht als Medium geöffnet werden (%1).</translation>
    </message>
    <message id="The file could not be read as media (%1).">
        <source></source>
        <translation>Die Datei konnte nicht als Medium gelesen werden (%1).</translation>
    </message>
    <message id="The audio's sample rate (%1 Hz) is not one audio uses.">
        <source></source>
        <translation>Die Abtastrate des Tons (%1 Hz) ist für Audio nicht nutzbar.</translation>
    </message>
    <message id="The server's reply is not valid JSON (%1).">
        <source></source>
        <translation>Die Antwort des Servers ist kein gültiges JSON (%1).</translation>
    </message>
    <message id="The microphone did not respond.">
        <source></source>
        <translation>Das Mikrofon hat nicht reagiert.</translation>
    </message>
    <message id="Couldn't open the web browser.">
        <source></source>
        <translation>Der Webbrowser konnte nicht geöffnet werden.</translation>
    </message>
    <message id="Couldn’t send your feedback. Please check your connection and try again.">
        <source></source>
        <translation>Dein Feedback konnte nicht gesendet werden. Bitte prüfe deine Verbindung und versuche es erneut.</translation>
    </message>
    <message id="Couldn't send your report. Please check your connection and try again.">
        <source></source>
        <translation>Dein Bericht konnte nicht gesendet werden. Bitte prüfe deine Verbindung und versuche es erneut.</translation>
    </message>
    <message id="Unknown error">
        <source></source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message id="Your data has been deleted from our servers, but the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>Deine Daten wurden von unseren Servern gelöscht, aber die Notizen auf diesem Gerät konnten nicht gelöscht werden. Sie sind noch da. Bitte versuche es erneut.</translation>
    </message>
    <message id="Our servers did not accept this device's session, so the deletion there could not be confirmed, and the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>Unsere Server haben die Sitzung dieses Geräts nicht angenommen, daher konnte das Löschen dort nicht bestätigt werden, und die Notizen auf diesem Gerät konnten nicht gelöscht werden. Sie sind noch da. Bitte versuche es erneut.</translation>
    </message>
    <message id="This device had no session with our servers, so nothing could be deleted there, and the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>Dieses Gerät hatte keine Sitzung bei unseren Servern, daher konnte dort nichts gelöscht werden, und die Notizen auf diesem Gerät konnten nicht gelöscht werden. Sie sind noch da. Bitte versuche es erneut.</translation>
    </message>
    <message id="Could not delete your data. Please check your internet connection and try again.&#xA;&#xA;(%1)">
        <source></source>
        <translation>Deine Daten konnten nicht gelöscht werden. Bitte prüfe deine Internetverbindung und versuche es erneut.

(%1)</translation>
    </message>
    <message id="Not synced yet">
        <source></source>
        <translation>Noch nicht synchronisiert</translation>
    </message>
    <message id="Synced %1">
        <source></source>
        <translation>Synchronisiert %1</translation>
    </message>
    <message id="Couldn’t create the text file.">
        <source></source>
        <translation>Die Textdatei konnte nicht erstellt werden.</translation>
    </message>
    <message id="Couldn’t create the PDF.">
        <source></source>
        <translation>Das PDF konnte nicht erstellt werden.</translation>
    </message>
    <message id="%1 remaining (30 min limit)">
        <source></source>
        <translation>%1 verbleibend (max. 30 Min.)</translation>
    </message>
    <message id="This file has no audio to transcribe. It may be empty or not an audio file.">
        <source></source>
        <translation>Diese Datei enthält keinen Ton zum Transkribieren. Sie ist vielleicht leer oder keine Audiodatei.</translation>
    </message>
    <message id="No audio is coming from the microphone. What was recorded so far is kept — save it now, or wait for the microphone to respond.">
        <source></source>
        <translation>Vom Mikrofon kommt kein Ton. Das bisher Aufgenommene bleibt erhalten – sichere es jetzt oder warte, bis das Mikrofon wieder reagiert.</translation>
    </message>
    <message id="NO AUDIO">
        <source></source>
        <translation>KEIN TON</translation>
    </message>
    <message id="End the recording?">
        <source></source>
        <translation>Aufnahme beenden?</translation>
    </message>
    <message id="Closing Ombrin ends the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Wenn du Ombrin schließt, endet die laufende Aufnahme. Das Aufgenommene sichern oder verwerfen?</translation>
    </message>
    <message id="Small Size">
        <source></source>
        <translation>Klein</translation>
    </message>
    <message id="Medium Size">
        <source></source>
        <translation>Mittelgroß</translation>
    </message>
    <message id="Remove Widget">
        <source></source>
        <translation>Widget entfernen</translation>
    </message>
    <message id="Close Now">
        <source></source>
        <translation>Jetzt schließen</translation>
    </message>
    <message id="Ombrin will close when the meeting is saved and the recording is transcribed.">
        <source></source>
        <translation>Ombrin schließt, sobald das Meeting gesichert und die Aufnahme transkribiert ist.</translation>
    </message>
    <message id="Ombrin will close when the meeting is saved.">
        <source></source>
        <translation>Ombrin schließt, sobald das Meeting gesichert ist.</translation>
    </message>
    <message id="Ombrin will close when the recording is transcribed.">
        <source></source>
        <translation>Ombrin schließt, sobald die Aufnahme transkribiert ist.</translation>
    </message>
    <message id="End the meeting and the recording?">
        <source></source>
        <translation>Meeting und Aufnahme beenden?</translation>
    </message>
    <message id="Closing Ombrin ends the meeting and the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Wenn du Ombrin schließt, enden das laufende Meeting und die laufende Aufnahme. Das Aufgenommene sichern oder verwerfen?</translation>
    </message>
    <message id="Leaving this screen ends the meeting in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Wenn du diese Ansicht verlässt, endet das laufende Meeting. Das Aufgenommene sichern oder verwerfen?</translation>
    </message>
    <message id="Leaving this screen ends the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Wenn du diese Ansicht verlässt, endet die laufende Aufnahme. Das Aufgenommene sichern oder verwerfen?</translation>
    </message>
    <message id="Your notes database couldn’t be opened and was reset. The old database was kept beside it as “%1”.">
        <source></source>
        <translation>Deine Notizdatenbank konnte nicht geöffnet werden und wurde zurückgesetzt. Die alte Datenbank wurde daneben als „%1“ aufbewahrt.</translation>
    </message>
    <message id="Aprox &lt; 1 min">
        <source></source>
        <translation>ca. &lt; 1 Min.</translation>
    </message>
    <message id="Enjoy Summary">
        <source></source>
        <translation>Zusammenfassung ansehen</translation>
    </message>
    <message id="a few minutes">
        <source></source>
        <translation>einige Minuten</translation>
    </message>
    <message id="View Note">
        <source></source>
        <translation>Notiz ansehen</translation>
    </message>
    <message id="Uploading...">
        <source></source>
        <translation>Wird hochgeladen …</translation>
    </message>
    <message id="Transcribing">
        <source></source>
        <translation>Wird transkribiert</translation>
    </message>
    <message id="Identifying Speakers">
        <source></source>
        <translation>Sprecher werden erkannt</translation>
    </message>
    <message id="Choosing best template">
        <source></source>
        <translation>Beste Vorlage wird gewählt</translation>
    </message>
    <message id="Summarizing">
        <source></source>
        <translation>Wird zusammengefasst</translation>
    </message>
    <message id="Finishing Up...">
        <source></source>
        <translation>Wird abgeschlossen …</translation>
    </message>
    <message id="Speaker">
        <source></source>
        <translation>Sprecher</translation>
    </message>
    <message id="Speaker %1">
        <source></source>
        <translation>Sprecher %1</translation>
    </message>
    <message id="The server refused the connection.">
        <source></source>
        <translation>Der Server hat die Verbindung abgelehnt.</translation>
    </message>
    <message id="A secure connection to the server could not be made.">
        <source></source>
        <translation>Es konnte keine sichere Verbindung zum Server hergestellt werden.</translation>
    </message>
    <message id="The internet connection appears to be offline.">
        <source></source>
        <translation>Die Internetverbindung scheint getrennt zu sein.</translation>
    </message>
    <message id="The server “%1” could not be found. Check your internet connection.">
        <source></source>
        <translation>Der Server „%1“ wurde nicht gefunden. Prüfe deine Internetverbindung.</translation>
    </message>
    <message id="Preparing audio…">
        <source></source>
        <translation>Audio wird vorbereitet…</translation>
    </message>
    <message id="Nothing was recorded: no sound came from the microphone. Check that it is connected, switched on and not muted, then try again.">
        <source></source>
        <translation>Es wurde nichts aufgenommen: Vom Mikrofon kam kein Ton. Prüfe, ob es angeschlossen, eingeschaltet und nicht stummgeschaltet ist, und versuche es dann erneut.</translation>
    </message>
    <message id="No microphone was found. Connect a microphone, or choose one as the input device in your desktop's sound settings, then try again.">
        <source></source>
        <translation>Es wurde kein Mikrofon gefunden. Schließe ein Mikrofon an oder wähle eines als Eingabegerät in den Toneinstellungen deines Desktops und versuche es dann erneut.</translation>
    </message>
    <message id="Nothing was saved: the disk took none of the recording (it may be full). Free some space, then try again.">
        <source></source>
        <translation>Es wurde nichts gespeichert: Der Datenträger hat nichts von der Aufnahme aufgenommen (vielleicht ist er voll). Gib etwas Speicherplatz frei und versuche es dann erneut.</translation>
    </message>
    <message id="The disk stopped taking the recording (it may be full). What was saved until then is kept — save it now.">
        <source></source>
        <translation>Der Datenträger nimmt die Aufnahme nicht mehr auf (vielleicht ist er voll). Was bis dahin gespeichert wurde, bleibt erhalten – sichere es jetzt.</translation>
    </message>
    <message id="DISK ERROR">
        <source></source>
        <translation>SPEICHERFEHLER</translation>
    </message>
    <message id="The disk did not take a new recording (it may be full or read-only).">
        <source></source>
        <translation>Der Datenträger hat keine neue Aufnahme angenommen (vielleicht ist er voll oder schreibgeschützt).</translation>
    </message>
    <message id="Folder Name">
        <source></source>
        <translation>Ordnername</translation>
    </message>
    <message id="NOT RECORDING">
        <source></source>
        <translation>KEINE AUFNAHME</translation>
    </message>
    <message id="The audio of this recording was lost: it had not reached the disk when Ombrin closed.">
        <source></source>
        <translation>Der Ton dieser Aufnahme ist verloren: Er war noch nicht auf dem Datenträger, als Ombrin geschlossen wurde.</translation>
    </message>
    <message id="The conversion was stopped.">
        <source></source>
        <translation>Die Umwandlung wurde abgebrochen.</translation>
    </message>
    <message id="The disk took none of the meeting's audio (it may be full), and nothing more is recorded. Done saves the transcript so far, without audio.">
        <source></source>
        <translation>Der Datenträger hat nichts vom Ton der Besprechung aufgenommen (vielleicht ist er voll), und es wird nichts mehr aufgenommen. „Fertig“ speichert das bisherige Transkript, ohne Ton.</translation>
    </message>
    <message id="Transcription failed — the audio was lost">
        <source></source>
        <translation>Transkription fehlgeschlagen – der Ton ist verloren</translation>
    </message>
    <message id="Your recording is still being written to the disk. Keep Ombrin open until it is saved; transcription starts then.">
        <source></source>
        <translation>Deine Aufnahme wird noch auf den Datenträger geschrieben. Lass Ombrin geöffnet, bis sie gespeichert ist; dann beginnt die Transkription.</translation>
    </message>
    <message id="Ombrin is still finishing a recording on the disk. It will start as soon as the disk answers.">
        <source></source>
        <translation>Ombrin schreibt noch eine Aufnahme auf den Datenträger. Es startet, sobald der Datenträger antwortet.</translation>
    </message>
    <message id="Ombrin is already open but does not answer yet. It will come forward as soon as it does.">
        <source></source>
        <translation>Ombrin ist bereits geöffnet, antwortet aber noch nicht. Es erscheint, sobald es antwortet.</translation>
    </message>
    <message id="Ombrin is still finishing a recording on the disk and could not start. Try again once the disk answers.">
        <source></source>
        <translation>Ombrin schreibt noch eine Aufnahme auf den Datenträger und konnte nicht starten. Versuche es erneut, sobald der Datenträger antwortet.</translation>
    </message>
    <message id="Ombrin is already open but did not answer. Try again in a moment.">
        <source></source>
        <translation>Ombrin ist bereits geöffnet, hat aber nicht geantwortet. Versuche es gleich noch einmal.</translation>
    </message>
    <message id="The copy was stopped.">
        <source></source>
        <translation>Das Kopieren wurde abgebrochen.</translation>
    </message>
    <message id="Ombrin will close when the recording is saved.">
        <source></source>
        <translation>Ombrin schließt, sobald die Aufnahme gespeichert ist.</translation>
    </message>
    <message id="The file “%1” changed while it was being sent.">
        <source></source>
        <translation>Die Datei „%1“ hat sich geändert, während sie gesendet wurde.</translation>
    </message>
    <message id="Still being written to the disk…">
        <source></source>
        <translation>Wird noch auf den Datenträger geschrieben…</translation>
    </message>
    <message id="Ombrin is still closing. It will start as soon as it has closed.">
        <source></source>
        <translation>Ombrin wird noch beendet. Es startet, sobald es beendet ist.</translation>
    </message>
    <message id="Ombrin is still closing and could not start. Try again in a moment.">
        <source></source>
        <translation>Ombrin wird noch beendet und konnte nicht starten. Versuche es gleich noch einmal.</translation>
    </message>
    <message id="The audio after a damaged part of the file could not be read">
        <source></source>
        <translation>Die Audiodaten nach einer beschädigten Stelle der Datei konnten nicht gelesen werden</translation>
    </message>
    <message id="The file holds data that may be audio, but none of it could be read.">
        <source></source>
        <translation>Die Datei enthält Daten, die Audio sein könnten, aber nichts davon konnte gelesen werden.</translation>
    </message>
</context>
</TS>
