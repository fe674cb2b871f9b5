<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="Ombrin">
        <source></source>
        <translation>Ombrin</translation>
    </message>
    <message id="Anything with a voice becomes a note.">
        <source></source>
        <translation>Tutto ciò che ha una voce diventa una nota.</translation>
    </message>
    <message id="Continue with email">
        <source></source>
        <translation>Continua con l’email</translation>
    </message>
    <message id="Continue as guest">
        <source></source>
        <translation>Continua come ospite</translation>
    </message>
    <message id="Privacy Policy">
        <source></source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message id="Change">
        <source></source>
        <translation>Cambia</translation>
    </message>
    <message id="What's your email?">
        <source></source>
        <translation>Qual è la tua email?</translation>
    </message>
    <message id="We'll check if you already have an account or help you create one.">
        <source></source>
        <translation>Verificheremo se hai già un account o ti aiuteremo a crearne uno.</translation>
    </message>
    <message id="Email address">
        <source></source>
        <translation>Indirizzo email</translation>
    </message>
    <message id="Enter your email">
        <source></source>
        <translation>Inserisci la tua email</translation>
    </message>
    <message id="Welcome — let's set&#xA;up your account">
        <source></source>
        <translation>Benvenuto — configuriamo
il tuo account</translation>
    </message>
    <message id="First name">
        <source></source>
        <translation>Nome</translation>
    </message>
    <message id="Enter your first name">
        <source></source>
        <translation>Inserisci il tuo nome</translation>
    </message>
    <message id="Password">
        <source></source>
        <translation>Password</translation>
    </message>
    <message id="We'll email you a 6-digit code to confirm this address.">
        <source></source>
        <translation>Ti invieremo via email un codice di 6 cifre per confermare questo indirizzo.</translation>
    </message>
    <message id="Confirm your email">
        <source></source>
        <translation>Conferma la tua email</translation>
    </message>
    <message id="Your 6-digit code">
        <source></source>
        <translation>Il tuo codice di 6 cifre</translation>
    </message>
    <message id="Send a new code">
        <source></source>
        <translation>Invia un nuovo codice</translation>
    </message>
    <message id="Your Ombrin account is ready.">
        <source></source>
        <translation>Il tuo account Ombrin è pronto.</translation>
    </message>
    <message id="You can manage your account anytime in Settings.">
        <source></source>
        <translation>Puoi gestire il tuo account in qualsiasi momento nelle Impostazioni.</translation>
    </message>
    <message id="Welcome back, %1">
        <source></source>
        <translation>Bentornato, %1</translation>
    </message>
    <message id="Welcome back">
        <source></source>
        <translation>Bentornato</translation>
    </message>
    <message id="You're all set, %1">
        <source></source>
        <translation>È tutto pronto, %1</translation>
    </message>
    <message id="Continue with Google">
        <source></source>
        <translation>Continua con Google</translation>
    </message>
    <message id="Continue conversation">
        <source></source>
        <translation>Continua la conversazione</translation>
    </message>
    <message id="Send">
        <source></source>
        <translation>Invia</translation>
    </message>
    <message id="New tool">
        <source></source>
        <translation>Nuovo strumento</translation>
    </message>
    <message id="AI Tools">
        <source></source>
        <translation>Strumenti IA</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Chiudi</translation>
    </message>
    <message id="Clear conversation">
        <source></source>
        <translation>Cancella conversazione</translation>
    </message>
    <message id="Ask anything about this transcript…">
        <source></source>
        <translation>Chiedi qualsiasi cosa su questa trascrizione…</translation>
    </message>
    <message id="Star the actions you use most and they'll show up here.">
        <source></source>
        <translation>Aggiungi una stella alle azioni che usi di più e le troverai qui.</translation>
    </message>
    <message id="More languages…">
        <source></source>
        <translation>Altre lingue…</translation>
    </message>
    <message id="Create your own AI tool">
        <source></source>
        <translation>Crea il tuo strumento IA</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>Modifica</translation>
    </message>
    <message id="Remove from Favorites">
        <source></source>
        <translation>Rimuovi dai Preferiti</translation>
    </message>
    <message id="Add to Favorites">
        <source></source>
        <translation>Aggiungi ai Preferiti</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>Elimina</translation>
    </message>
    <message id="Delete “%1”?">
        <source></source>
        <translation>Eliminare «%1»?</translation>
    </message>
    <message id="This can't be undone.">
        <source></source>
        <translation>Questa azione non può essere annullata.</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>Annulla</translation>
    </message>
    <message id="Clear this conversation?">
        <source></source>
        <translation>Cancellare questa conversazione?</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>Cancella</translation>
    </message>
    <message id="More options">
        <source></source>
        <translation>Altre opzioni</translation>
    </message>
    <message id="Templates">
        <source></source>
        <translation>Modelli</translation>
    </message>
    <message id="Tell the AI exactly what to do with the transcript…">
        <source></source>
        <translation>Di’ all’IA esattamente cosa fare con la trascrizione…</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Salva</translation>
    </message>
    <message id="Edit AI Tool">
        <source></source>
        <translation>Modifica strumento IA</translation>
    </message>
    <message id="New AI Tool">
        <source></source>
        <translation>Nuovo strumento IA</translation>
    </message>
    <message id="View Privacy Policy">
        <source></source>
        <translation>Leggi l’informativa sulla privacy</translation>
    </message>
    <message id="I Understand">
        <source></source>
        <translation>Ho capito</translation>
    </message>
    <message id="How Ombrin Handles Your Audio">
        <source></source>
        <translation>Come Ombrin tratta il tuo audio</translation>
    </message>
    <message id="To transcribe your voice and power AI features, Ombrin sends your audio recordings and transcripts to OpenAI for processing. Ombrin never sends your name, email, or account details along with your audio — and creating an account is optional. OpenAI does not use this data to train its models and deletes it within 30 days. Your notes are stored on your device, and you can delete all your data anytime in Settings.">
        <source></source>
        <translation>Per trascrivere la tua voce e alimentare le funzioni IA, Ombrin invia le tue registrazioni audio e le trascrizioni a OpenAI per l’elaborazione. Ombrin non invia mai il tuo nome, la tua email o i dati del tuo account insieme all’audio — e creare un account è facoltativo. OpenAI non usa questi dati per addestrare i suoi modelli e li elimina entro 30 giorni. Le tue note sono salvate sul tuo dispositivo e puoi eliminare tutti i tuoi dati in qualsiasi momento nelle Impostazioni.</translation>
    </message>
    <message id="Select a note">
        <source></source>
        <translation>Seleziona una nota</translation>
    </message>
    <message id="Choose a note from the list, or record something new.">
        <source></source>
        <translation>Scegli una nota dall’elenco o registra qualcosa di nuovo.</translation>
    </message>
    <message id="Storage Problem">
        <source></source>
        <translation>Problema di archiviazione</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="How's Ombrin working for you?">
        <source></source>
        <translation>Come ti trovi con Ombrin?</translation>
    </message>
    <message id="Loving it">
        <source></source>
        <translation>Lo adoro</translation>
    </message>
    <message id="Could be better">
        <source></source>
        <translation>Potrebbe andare meglio</translation>
    </message>
    <message id="Record">
        <source></source>
        <translation>Registra</translation>
    </message>
    <message id="Quick voice note">
        <source></source>
        <translation>Nota vocale rapida</translation>
    </message>
    <message id="Live meeting">
        <source></source>
        <translation>Riunione dal vivo</translation>
    </message>
    <message id="Real-time transcript with speakers">
        <source></source>
        <translation>Trascrizione live con i relatori</translation>
    </message>
    <message id="Import">
        <source></source>
        <translation>Importa</translation>
    </message>
    <message id="Audio, video, podcasts &amp; links">
        <source></source>
        <translation>Audio, video, podcast e link</translation>
    </message>
    <message id="Home">
        <source></source>
        <translation>Home</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>Impostazioni</translation>
    </message>
    <message id="Answer length">
        <source></source>
        <translation>Lunghezza della risposta</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Copia</translation>
    </message>
    <message id="Share">
        <source></source>
        <translation>Condividi</translation>
    </message>
    <message id="Conversation">
        <source></source>
        <translation>Conversazione</translation>
    </message>
    <message id="Thinking...">
        <source></source>
        <translation>Sto pensando...</translation>
    </message>
    <message id="How can I help you?">
        <source></source>
        <translation>Come posso aiutarti?</translation>
    </message>
    <message id="Error">
        <source></source>
        <translation>Errore</translation>
    </message>
    <message id="Something went wrong">
        <source></source>
        <translation>Si è verificato un problema</translation>
    </message>
    <message id="Clear conversation?">
        <source></source>
        <translation>Cancellare la conversazione?</translation>
    </message>
    <message id="This cannot be undone.">
        <source></source>
        <translation>Questa azione non può essere annullata.</translation>
    </message>
    <message id="Translate To">
        <source></source>
        <translation>Traduci in</translation>
    </message>
    <message id="Auto-Detect Language">
        <source></source>
        <translation>Rileva lingua automaticamente</translation>
    </message>
    <message id="Preferred">
        <source></source>
        <translation>Preferite</translation>
    </message>
    <message id="All Languages">
        <source></source>
        <translation>Tutte le lingue</translation>
    </message>
    <message id="Add to Ombrin">
        <source></source>
        <translation>Aggiungi a Ombrin</translation>
    </message>
    <message id="Coming soon">
        <source></source>
        <translation>Prossimamente</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>Oggi</translation>
    </message>
    <message id="Yesterday">
        <source></source>
        <translation>Ieri</translation>
    </message>
    <message id="All">
        <source></source>
        <translation>Tutte</translation>
    </message>
    <message id="Edit Folder">
        <source></source>
        <translation>Modifica cartella</translation>
    </message>
    <message id="Delete Folder">
        <source></source>
        <translation>Elimina cartella</translation>
    </message>
    <message id="e.g. Work Meetings">
        <source></source>
        <translation>es. Riunioni di lavoro</translation>
    </message>
    <message id="This video has no captions in your language. Choose one:">
        <source></source>
        <translation>Questo video non ha sottotitoli nella tua lingua. Scegline una:</translation>
    </message>
    <message id="This video doesn't have captions we can use. Try another video.">
        <source></source>
        <translation>Questo video non ha sottotitoli utilizzabili. Prova con un altro video.</translation>
    </message>
    <message id="Ombrin is busy right now. Please try again in a moment.">
        <source></source>
        <translation>Ombrin è occupato in questo momento. Riprova tra poco.</translation>
    </message>
    <message id="This is taking longer than expected. Check your connection and try again.">
        <source></source>
        <translation>Ci sta volendo più del previsto. Controlla la connessione e riprova.</translation>
    </message>
    <message id="Couldn't reach Ombrin. Check your connection and try again.">
        <source></source>
        <translation>Impossibile raggiungere Ombrin. Controlla la connessione e riprova.</translation>
    </message>
    <message id="Move to Folder">
        <source></source>
        <translation>Sposta in cartella</translation>
    </message>
    <message id="All Notes">
        <source></source>
        <translation>Tutte le note</translation>
    </message>
    <message id="New Folder">
        <source></source>
        <translation>Nuova cartella</translation>
    </message>
    <message id="%1 · %2">
        <source></source>
        <translation>%1 · %2</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>Indietro</translation>
    </message>
    <message id="Transcribing…">
        <source></source>
        <translation>Trascrizione…</translation>
    </message>
    <message id="Transcribing… about a minute">
        <source></source>
        <translation>Trascrizione… circa un minuto</translation>
    </message>
    <message id="Transcribing… a few minutes">
        <source></source>
        <translation>Trascrizione… qualche minuto</translation>
    </message>
    <message id="Transcribing… this may take several minutes">
        <source></source>
        <translation>Trascrizione… potrebbe richiedere diversi minuti</translation>
    </message>
    <message id="· Taking longer than usual…">
        <source></source>
        <translation>· Più lento del solito…</translation>
    </message>
    <message id="· %1">
        <source></source>
        <translation>· %1</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>Note</translation>
    </message>
    <message id="Search notes &amp; transcripts">
        <source></source>
        <translation>Cerca in note e trascrizioni</translation>
    </message>
    <message id="No recordings in this folder">
        <source></source>
        <translation>Nessuna registrazione in questa cartella</translation>
    </message>
    <message id="Move recordings here, or record a new one.">
        <source></source>
        <translation>Sposta qui delle registrazioni o registrane una nuova.</translation>
    </message>
    <message id="No recordings yet">
        <source></source>
        <translation>Ancora nessuna registrazione</translation>
    </message>
    <message id="Movies">
        <source></source>
        <translation>Video</translation>
    </message>
    <message id="Audio">
        <source></source>
        <translation>Audio</translation>
    </message>
    <message id="Upload video">
        <source></source>
        <translation>Carica video</translation>
    </message>
    <message id="Upload audio">
        <source></source>
        <translation>Carica audio</translation>
    </message>
    <message id="An unknown error occurred">
        <source></source>
        <translation>Si è verificato un errore sconosciuto</translation>
    </message>
    <message id="Rename Note">
        <source></source>
        <translation>Rinomina nota</translation>
    </message>
    <message id="Enter a new name for this note">
        <source></source>
        <translation>Inserisci un nuovo nome per questa nota</translation>
    </message>
    <message id="Note title">
        <source></source>
        <translation>Titolo della nota</translation>
    </message>
    <message id="Delete Folder?">
        <source></source>
        <translation>Eliminare la cartella?</translation>
    </message>
    <message id="Notes in this folder will be moved to All Notes.">
        <source></source>
        <translation>Le note di questa cartella verranno spostate in Tutte le note.</translation>
    </message>
    <message id="Rename">
        <source></source>
        <translation>Rinomina</translation>
    </message>
    <message id="Share as">
        <source></source>
        <translation>Condividi come</translation>
    </message>
    <message id="Copy Transcript">
        <source></source>
        <translation>Copia trascrizione</translation>
    </message>
    <message id="Reconnecting…">
        <source></source>
        <translation>Riconnessione…</translation>
    </message>
    <message id="The connection dropped, so we're saving your meeting from the recording. Hang tight — nothing is lost.">
        <source></source>
        <translation>La connessione si è interrotta, quindi stiamo salvando la riunione dalla registrazione. Un attimo di pazienza — non si perde nulla.</translation>
    </message>
    <message id="Discard">
        <source></source>
        <translation>Scarta</translation>
    </message>
    <message id="Stop and save">
        <source></source>
        <translation>Interrompi e salva</translation>
    </message>
    <message id="Listening…">
        <source></source>
        <translation>In ascolto…</translation>
    </message>
    <message id="Start talking — the transcript will appear here, with each speaker labeled.">
        <source></source>
        <translation>Inizia a parlare — la trascrizione apparirà qui, con ogni relatore indicato.</translation>
    </message>
    <message id="Couldn't start live transcription">
        <source></source>
        <translation>Impossibile avviare la trascrizione dal vivo</translation>
    </message>
    <message id="Rename speaker">
        <source></source>
        <translation>Rinomina relatore</translation>
    </message>
    <message id="Name (e.g. Maya)">
        <source></source>
        <translation>Nome (es. Maya)</translation>
    </message>
    <message id="This name is used everywhere in this note.">
        <source></source>
        <translation>Questo nome viene usato in tutta la nota.</translation>
    </message>
    <message id="Meeting">
        <source></source>
        <translation>Riunione</translation>
    </message>
    <message id="Couldn't join the meeting">
        <source></source>
        <translation>Impossibile partecipare alla riunione</translation>
    </message>
    <message id="The transcript appears here once people start talking. Ombrin is visible in the participant list as “Ombrin Notetaker.”">
        <source></source>
        <translation>La trascrizione appare qui quando le persone iniziano a parlare. Ombrin è visibile nell’elenco dei partecipanti come «Ombrin Notetaker».</translation>
    </message>
    <message id="Join">
        <source></source>
        <translation>Partecipa</translation>
    </message>
    <message id="Connect Google Calendar">
        <source></source>
        <translation>Collega Google Calendar</translation>
    </message>
    <message id="Join a meeting">
        <source></source>
        <translation>Partecipa a una riunione</translation>
    </message>
    <message id="FROM YOUR CALENDAR">
        <source></source>
        <translation>DAL TUO CALENDARIO</translation>
    </message>
    <message id="Loading your meetings…">
        <source></source>
        <translation>Caricamento delle riunioni…</translation>
    </message>
    <message id="No upcoming meetings with a video link in the next 7 days.">
        <source></source>
        <translation>Nessuna riunione con link video nei prossimi 7 giorni.</translation>
    </message>
    <message id="Disconnect calendar">
        <source></source>
        <translation>Scollega calendario</translation>
    </message>
    <message id="OR PASTE A LINK">
        <source></source>
        <translation>OPPURE INCOLLA UN LINK</translation>
    </message>
    <message id="Join meeting">
        <source></source>
        <translation>Partecipa alla riunione</translation>
    </message>
    <message id="Ombrin joins as “Ombrin Notetaker” — everyone in the meeting can see it's there.">
        <source></source>
        <translation>Ombrin partecipa come «Ombrin Notetaker» — tutti i partecipanti possono vederlo.</translation>
    </message>
    <message id="Automatic">
        <source></source>
        <translation>Automatico</translation>
    </message>
    <message id="Detect any language (recommended)">
        <source></source>
        <translation>Rileva qualsiasi lingua (consigliato)</translation>
    </message>
    <message id="Meeting languages">
        <source></source>
        <translation>Lingue della riunione</translation>
    </message>
    <message id="Ombrin detects any language automatically — you don't need to know them in advance. Only if similar languages get mixed up (like Japanese and Chinese) does picking the ones you expect help keep them apart.">
        <source></source>
        <translation>Ombrin rileva automaticamente qualsiasi lingua — non serve conoscerle in anticipo. Solo se lingue simili si confondono (come giapponese e cinese) conviene scegliere quelle previste per distinguerle.</translation>
    </message>
    <message id="OR PICK SPECIFIC LANGUAGES">
        <source></source>
        <translation>OPPURE SCEGLI LINGUE SPECIFICHE</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>Pausa</translation>
    </message>
    <message id="Play">
        <source></source>
        <translation>Riproduci</translation>
    </message>
    <message id="Skip forward 15 seconds">
        <source></source>
        <translation>Avanti di 15 secondi</translation>
    </message>
    <message id="Skip back 15 seconds">
        <source></source>
        <translation>Indietro di 15 secondi</translation>
    </message>
    <message id="Regenerating…">
        <source></source>
        <translation>Rigenerazione…</translation>
    </message>
    <message id="Generating summary…">
        <source></source>
        <translation>Generazione del riepilogo…</translation>
    </message>
    <message id="Playback speed">
        <source></source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message id="Share or export">
        <source></source>
        <translation>Condividi o esporta</translation>
    </message>
    <message id="Actions">
        <source></source>
        <translation>Azioni</translation>
    </message>
    <message id="Copy Summary">
        <source></source>
        <translation>Copia riepilogo</translation>
    </message>
    <message id="Copy Translation">
        <source></source>
        <translation>Copia traduzione</translation>
    </message>
    <message id="Delete Note">
        <source></source>
        <translation>Elimina nota</translation>
    </message>
    <message id="Tools">
        <source></source>
        <translation>Strumenti</translation>
    </message>
    <message id="It is safe to leave. We'll notify you when it's ready.">
        <source></source>
        <translation>Puoi uscire tranquillamente. Ti avviseremo quando sarà pronta.</translation>
    </message>
    <message id="Transcription failed">
        <source></source>
        <translation>Trascrizione non riuscita</translation>
    </message>
    <message id="Your audio is saved.">
        <source></source>
        <translation>Il tuo audio è salvato.</translation>
    </message>
    <message id="Try Again">
        <source></source>
        <translation>Riprova</translation>
    </message>
    <message id="Length">
        <source></source>
        <translation>Lunghezza</translation>
    </message>
    <message id="Regenerate">
        <source></source>
        <translation>Rigenera</translation>
    </message>
    <message id="Preparing your summary…">
        <source></source>
        <translation>Preparazione del riepilogo…</translation>
    </message>
    <message id="No summary yet">
        <source></source>
        <translation>Ancora nessun riepilogo</translation>
    </message>
    <message id="Generate an AI summary of this note.">
        <source></source>
        <translation>Genera un riepilogo IA di questa nota.</translation>
    </message>
    <message id="Generate Summary">
        <source></source>
        <translation>Genera riepilogo</translation>
    </message>
    <message id="Translate">
        <source></source>
        <translation>Traduci</translation>
    </message>
    <message id="Transcript">
        <source></source>
        <translation>Trascrizione</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>Fine</translation>
    </message>
    <message id="Ask AI about this transcript…">
        <source></source>
        <translation>Chiedi all’IA su questa trascrizione…</translation>
    </message>
    <message id="Ask AI about this transcript">
        <source></source>
        <translation>Chiedi all’IA su questa trascrizione</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Continua</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>Salta</translation>
    </message>
    <message id="now">
        <source></source>
        <translation>ora</translation>
    </message>
    <message id="Your note is ready — “Launch Planning”">
        <source></source>
        <translation>La tua nota è pronta — «Pianificazione del lancio»</translation>
    </message>
    <message id="Enable notifications">
        <source></source>
        <translation>Attiva le notifiche</translation>
    </message>
    <message id="Not now">
        <source></source>
        <translation>Non ora</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>Sistema</translation>
    </message>
    <message id="Languages">
        <source></source>
        <translation>Lingue</translation>
    </message>
    <message id="Get help">
        <source></source>
        <translation>Ottieni assistenza</translation>
    </message>
    <message id="Include your Device ID when contacting support — it helps us find your data without any personal info.">
        <source></source>
        <translation>Includi l’ID dispositivo quando contatti l’assistenza — ci aiuta a trovare i tuoi dati senza alcuna informazione personale.</translation>
    </message>
    <message id="Contact support">
        <source></source>
        <translation>Contatta l’assistenza</translation>
    </message>
    <message id="Device ID">
        <source></source>
        <translation>ID dispositivo</translation>
    </message>
    <message id="Legal">
        <source></source>
        <translation>Note legali</translation>
    </message>
    <message id="Terms of Service">
        <source></source>
        <translation>Termini di servizio</translation>
    </message>
    <message id="Quality">
        <source></source>
        <translation>Qualità</translation>
    </message>
    <message id="Behavior">
        <source></source>
        <translation>Comportamento</translation>
    </message>
    <message id="Haptic Feedback">
        <source></source>
        <translation>Feedback aptico</translation>
    </message>
    <message id="Vibrate on record start/stop">
        <source></source>
        <translation>Vibra all’avvio e all’arresto della registrazione</translation>
    </message>
    <message id="Delete Everything">
        <source></source>
        <translation>Elimina tutto</translation>
    </message>
    <message id="Share Ombrin">
        <source></source>
        <translation>Condividi Ombrin</translation>
    </message>
    <message id="Rate Ombrin">
        <source></source>
        <translation>Valuta Ombrin</translation>
    </message>
    <message id="Preferences">
        <source></source>
        <translation>Preferenze</translation>
    </message>
    <message id="Theme">
        <source></source>
        <translation>Tema</translation>
    </message>
    <message id="App Language">
        <source></source>
        <translation>Lingua dell’app</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>Lingua</translation>
    </message>
    <message id="Summary language">
        <source></source>
        <translation>Lingua del riepilogo</translation>
    </message>
    <message id="Data">
        <source></source>
        <translation>Dati</translation>
    </message>
    <message id="Recording">
        <source></source>
        <translation>Registrazione</translation>
    </message>
    <message id="Storage">
        <source></source>
        <translation>Archiviazione</translation>
    </message>
    <message id="Support">
        <source></source>
        <translation>Assistenza</translation>
    </message>
    <message id="Share feedback">
        <source></source>
        <translation>Invia un feedback</translation>
    </message>
    <message id="Report a bug">
        <source></source>
        <translation>Segnala un bug</translation>
    </message>
    <message id="Help Center">
        <source></source>
        <translation>Centro assistenza</translation>
    </message>
    <message id="Account">
        <source></source>
        <translation>Account</translation>
    </message>
    <message id="Permanently removes all your notes, transcripts, and usage history from this device and our servers. This cannot be undone. Your Device ID for support requests is in Help Center.">
        <source></source>
        <translation>Rimuove definitivamente tutte le tue note, trascrizioni e la cronologia di utilizzo da questo dispositivo e dai nostri server. Questa azione non può essere annullata. L’ID dispositivo per le richieste di assistenza si trova nel Centro assistenza.</translation>
    </message>
    <message id="Delete All My Data">
        <source></source>
        <translation>Elimina tutti i miei dati</translation>
    </message>
    <message id="Back up &amp; sync notes">
        <source></source>
        <translation>Backup e sincronizzazione delle note</translation>
    </message>
    <message id="Transcripts and summaries only — audio stays on this device">
        <source></source>
        <translation>Solo trascrizioni e riepiloghi — l’audio resta su questo dispositivo</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>Sincronizzazione…</translation>
    </message>
    <message id="Sync Now">
        <source></source>
        <translation>Sincronizza ora</translation>
    </message>
    <message id="Sign out of Ombrin?">
        <source></source>
        <translation>Uscire da Ombrin?</translation>
    </message>
    <message id="Your notes stay on this device. This device continues as a guest.">
        <source></source>
        <translation>Le tue note restano su questo dispositivo. Questo dispositivo continua come ospite.</translation>
    </message>
    <message id="Sign Out">
        <source></source>
        <translation>Esci</translation>
    </message>
    <message id="Delete all your data?">
        <source></source>
        <translation>Eliminare tutti i tuoi dati?</translation>
    </message>
    <message id="This will permanently delete:&#xA;&#xA;• All your notes and transcripts on this device&#xA;• Your anonymous account and usage history on our servers&#xA;&#xA;This cannot be undone.">
        <source></source>
        <translation>Verranno eliminati definitivamente:

• Tutte le tue note e trascrizioni su questo dispositivo
• Il tuo account anonimo e la cronologia di utilizzo sui nostri server

Questa azione non può essere annullata.</translation>
    </message>
    <message id="Data Deleted">
        <source></source>
        <translation>Dati eliminati</translation>
    </message>
    <message id="Could Not Delete">
        <source></source>
        <translation>Impossibile eliminare</translation>
    </message>
    <message id="Link Copied">
        <source></source>
        <translation>Link copiato</translation>
    </message>
    <message id="The Ombrin web address is on the clipboard. Paste it anywhere to share it.">
        <source></source>
        <translation>L’indirizzo web di Ombrin è negli appunti. Incollalo dove vuoi per condividerlo.</translation>
    </message>
    <message id="The language your AI summaries are written in. “Match recording” uses whatever language was spoken or imported — pick a specific language to always get summaries in it.">
        <source></source>
        <translation>La lingua in cui vengono scritti i riepiloghi IA. «Come la registrazione» usa la lingua parlata o importata — scegli una lingua specifica per ricevere sempre i riepiloghi in quella lingua.</translation>
    </message>
    <message id="Sync Theme">
        <source></source>
        <translation>Sincronizza tema</translation>
    </message>
    <message id="Sync your theme across devices">
        <source></source>
        <translation>Sincronizza il tema su tutti i dispositivi</translation>
    </message>
    <message id="Dark Mode">
        <source></source>
        <translation>Modalità scura</translation>
    </message>
    <message id="Use a dark appearance for Ombrin">
        <source></source>
        <translation>Usa un aspetto scuro per Ombrin</translation>
    </message>
    <message id="Search languages">
        <source></source>
        <translation>Cerca lingue</translation>
    </message>
    <message id="Share AI Result">
        <source></source>
        <translation>Condividi risultato IA</translation>
    </message>
    <message id="Generating Word file…">
        <source></source>
        <translation>Generazione del file Word…</translation>
    </message>
    <message id="Export Failed">
        <source></source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message id="Save As…">
        <source></source>
        <translation>Salva con nome…</translation>
    </message>
    <message id="Open With Default App">
        <source></source>
        <translation>Apri con l’app predefinita</translation>
    </message>
    <message id="%n messages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n messaggio</numerusform>
            <numerusform>%n messaggi</numerusform>
        </translation>
    </message>
    <message id="%n notes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n nota</numerusform>
            <numerusform>%n note</numerusform>
        </translation>
    </message>
    <message id="Favorites">
        <source></source>
        <translation>Preferiti</translation>
    </message>
    <message id="Summary">
        <source></source>
        <translation>Riepilogo</translation>
    </message>
    <message id="Rewrite">
        <source></source>
        <translation>Riscrivi</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>Chiedi</translation>
    </message>
    <message id="Custom">
        <source></source>
        <translation>Personalizzati</translation>
    </message>
    <message id="Click + to add instructions">
        <source></source>
        <translation>Fai clic su + per aggiungere istruzioni</translation>
    </message>
    <message id="Professional">
        <source></source>
        <translation>Professionale</translation>
    </message>
    <message id="Polished and work-ready">
        <source></source>
        <translation>Curato e pronto per il lavoro</translation>
    </message>
    <message id="Casual">
        <source></source>
        <translation>Informale</translation>
    </message>
    <message id="Relaxed and conversational">
        <source></source>
        <translation>Rilassato e colloquiale</translation>
    </message>
    <message id="Concise">
        <source></source>
        <translation>Conciso</translation>
    </message>
    <message id="Brief, no fluff">
        <source></source>
        <translation>Breve, senza fronzoli</translation>
    </message>
    <message id="Descriptive">
        <source></source>
        <translation>Descrittivo</translation>
    </message>
    <message id="Rich and detailed">
        <source></source>
        <translation>Ricco e dettagliato</translation>
    </message>
    <message id="Technical">
        <source></source>
        <translation>Tecnico</translation>
    </message>
    <message id="Precise and domain-accurate">
        <source></source>
        <translation>Preciso e rigoroso nel settore</translation>
    </message>
    <message id="Formal email">
        <source></source>
        <translation>Email formale</translation>
    </message>
    <message id="Email-ready and formal">
        <source></source>
        <translation>Formale e pronta da inviare</translation>
    </message>
    <message id="Academic">
        <source></source>
        <translation>Accademico</translation>
    </message>
    <message id="Scholarly and structured">
        <source></source>
        <translation>Erudito e strutturato</translation>
    </message>
    <message id="Journal">
        <source></source>
        <translation>Diario</translation>
    </message>
    <message id="Reflective, first-person">
        <source></source>
        <translation>Riflessivo, in prima persona</translation>
    </message>
    <message id="Social post">
        <source></source>
        <translation>Post social</translation>
    </message>
    <message id="Punchy and shareable">
        <source></source>
        <translation>Incisivo e condivisibile</translation>
    </message>
    <message id="Formal and precise">
        <source></source>
        <translation>Formale e preciso</translation>
    </message>
    <message id="Medical">
        <source></source>
        <translation>Medico</translation>
    </message>
    <message id="Clinical and precise">
        <source></source>
        <translation>Clinico e preciso</translation>
    </message>
    <message id="Quick summary">
        <source></source>
        <translation>Riepilogo rapido</translation>
    </message>
    <message id="A few tight sentences">
        <source></source>
        <translation>Poche frasi essenziali</translation>
    </message>
    <message id="Detailed">
        <source></source>
        <translation>Dettagliato</translation>
    </message>
    <message id="Full breakdown by topic">
        <source></source>
        <translation>Analisi completa per argomento</translation>
    </message>
    <message id="Bullet points">
        <source></source>
        <translation>Elenco puntato</translation>
    </message>
    <message id="Key points as a list">
        <source></source>
        <translation>Punti chiave in un elenco</translation>
    </message>
    <message id="Meeting minutes">
        <source></source>
        <translation>Verbale della riunione</translation>
    </message>
    <message id="Ready-to-send follow-up">
        <source></source>
        <translation>Follow-up pronto da inviare</translation>
    </message>
    <message id="Action items">
        <source></source>
        <translation>Azioni da svolgere</translation>
    </message>
    <message id="Tasks and commitments">
        <source></source>
        <translation>Compiti e impegni</translation>
    </message>
    <message id="Rephrase">
        <source></source>
        <translation>Riformula</translation>
    </message>
    <message id="Same meaning, fresh wording">
        <source></source>
        <translation>Stesso significato, parole nuove</translation>
    </message>
    <message id="Add structure">
        <source></source>
        <translation>Aggiungi struttura</translation>
    </message>
    <message id="Headings and sections">
        <source></source>
        <translation>Titoli e sezioni</translation>
    </message>
    <message id="Professional tone">
        <source></source>
        <translation>Tono professionale</translation>
    </message>
    <message id="Polished and formal">
        <source></source>
        <translation>Curato e formale</translation>
    </message>
    <message id="Fix grammar">
        <source></source>
        <translation>Correggi la grammatica</translation>
    </message>
    <message id="Clean up errors only">
        <source></source>
        <translation>Correggi solo gli errori</translation>
    </message>
    <message id="Simplify">
        <source></source>
        <translation>Semplifica</translation>
    </message>
    <message id="Plainer, easier to read">
        <source></source>
        <translation>Più semplice e leggibile</translation>
    </message>
    <message id="e.g. Weekly Recap">
        <source></source>
        <translation>es. Riepilogo settimanale</translation>
    </message>
    <message id="NAME">
        <source></source>
        <translation>NOME</translation>
    </message>
    <message id="What this tool does">
        <source></source>
        <translation>Cosa fa questo strumento</translation>
    </message>
    <message id="DESCRIPTION (OPTIONAL)">
        <source></source>
        <translation>DESCRIZIONE (FACOLTATIVA)</translation>
    </message>
    <message id="ADD INSTRUCTIONS">
        <source></source>
        <translation>AGGIUNGI ISTRUZIONI</translation>
    </message>
    <message id="WRITING STYLE (OPTIONAL)">
        <source></source>
        <translation>STILE DI SCRITTURA (FACOLTATIVO)</translation>
    </message>
    <message id="Match recording">
        <source></source>
        <translation>Come la registrazione</translation>
    </message>
    <message id="Shortest">
        <source></source>
        <translation>Brevissima</translation>
    </message>
    <message id="Short">
        <source></source>
        <translation>Breve</translation>
    </message>
    <message id="Medium">
        <source></source>
        <translation>Media</translation>
    </message>
    <message id="Long">
        <source></source>
        <translation>Lunga</translation>
    </message>
    <message id="Longest">
        <source></source>
        <translation>Lunghissima</translation>
    </message>
    <message id="Capture live audio now">
        <source></source>
        <translation>Registra audio dal vivo ora</translation>
    </message>
    <message id="Live transcript with speakers">
        <source></source>
        <translation>Trascrizione dal vivo con i relatori</translation>
    </message>
    <message id="Voice memos, meetings, m4a, mp3…">
        <source></source>
        <translation>Memo vocali, riunioni, m4a, mp3…</translation>
    </message>
    <message id="We'll pull the audio track out">
        <source></source>
        <translation>Estrarremo la traccia audio</translation>
    </message>
    <message id="Import podcast">
        <source></source>
        <translation>Importa podcast</translation>
    </message>
    <message id="Search any show &amp; episode">
        <source></source>
        <translation>Cerca qualsiasi programma ed episodio</translation>
    </message>
    <message id="Video link">
        <source></source>
        <translation>Link video</translation>
    </message>
    <message id="Paste a URL, get the transcript">
        <source></source>
        <translation>Incolla un URL, ottieni la trascrizione</translation>
    </message>
    <message id="ICON">
        <source></source>
        <translation>ICONA</translation>
    </message>
    <message id="COLOR">
        <source></source>
        <translation>COLORE</translation>
    </message>
    <message id="Import from Video">
        <source></source>
        <translation>Importa da video</translation>
    </message>
    <message id="Import from Podcast">
        <source></source>
        <translation>Importa da podcast</translation>
    </message>
    <message id="Paste a video link. We'll pull its captions and turn them into a note — the video needs to have captions.">
        <source></source>
        <translation>Incolla un link video. Estrarremo i sottotitoli e li trasformeremo in una nota — il video deve avere i sottotitoli.</translation>
    </message>
    <message id="Paste an Apple Podcasts episode link or an RSS feed URL. We'll transcribe it in the background — the note appears now and fills in when it's ready.">
        <source></source>
        <translation>Incolla il link di un episodio di Apple Podcasts o l’URL di un feed RSS. Lo trascriveremo in background — la nota appare subito e si completa quando è pronta.</translation>
    </message>
    <message id="VIDEO LINK">
        <source></source>
        <translation>LINK VIDEO</translation>
    </message>
    <message id="PODCAST URL">
        <source></source>
        <translation>URL DEL PODCAST</translation>
    </message>
    <message id="Too many imports right now. Please try again in a moment.">
        <source></source>
        <translation>Troppe importazioni in corso. Riprova tra poco.</translation>
    </message>
    <message id="We couldn't find that video. Check the link and try again.">
        <source></source>
        <translation>Non abbiamo trovato quel video. Controlla il link e riprova.</translation>
    </message>
    <message id="Something went wrong. Please try again in a moment.">
        <source></source>
        <translation>Si è verificato un problema. Riprova tra poco.</translation>
    </message>
    <message id="Importing…">
        <source></source>
        <translation>Importazione…</translation>
    </message>
    <message id="Submitting…">
        <source></source>
        <translation>Invio…</translation>
    </message>
    <message id="Edit title">
        <source></source>
        <translation>Modifica titolo</translation>
    </message>
    <message id="Move">
        <source></source>
        <translation>Sposta</translation>
    </message>
    <message id="More">
        <source></source>
        <translation>Altro</translation>
    </message>
    <message id="Transcription failed — click to retry">
        <source></source>
        <translation>Trascrizione non riuscita — fai clic per riprovare</translation>
    </message>
    <message id="Click the record button, or import audio or video above.">
        <source></source>
        <translation>Fai clic sul pulsante di registrazione o importa audio o video qui sopra.</translation>
    </message>
    <message id="RECOVERING">
        <source></source>
        <translation>RECUPERO</translation>
    </message>
    <message id="CONNECTING">
        <source></source>
        <translation>CONNESSIONE</translation>
    </message>
    <message id="PAUSED">
        <source></source>
        <translation>IN PAUSA</translation>
    </message>
    <message id="RECORDING">
        <source></source>
        <translation>REGISTRAZIONE</translation>
    </message>
    <message id="Saving…">
        <source></source>
        <translation>Salvataggio…</translation>
    </message>
    <message id="Joining the meeting…">
        <source></source>
        <translation>Accesso alla riunione…</translation>
    </message>
    <message id="Waiting to be let in…">
        <source></source>
        <translation>In attesa di essere ammesso…</translation>
    </message>
    <message id="In the meeting — taking notes">
        <source></source>
        <translation>Nella riunione — prende appunti</translation>
    </message>
    <message id="Meeting ended">
        <source></source>
        <translation>Riunione terminata</translation>
    </message>
    <message id="Couldn't join">
        <source></source>
        <translation>Impossibile partecipare</translation>
    </message>
    <message id="Save &amp; close">
        <source></source>
        <translation>Salva e chiudi</translation>
    </message>
    <message id="Leave &amp; save">
        <source></source>
        <translation>Esci e salva</translation>
    </message>
    <message id="See your upcoming meetings here and join with one click.">
        <source></source>
        <translation>Vedi qui le tue prossime riunioni e partecipa con un clic.</translation>
    </message>
    <message id="AI Chat">
        <source></source>
        <translation>Chat IA</translation>
    </message>
    <message id="Paragraph">
        <source></source>
        <translation>Paragrafo</translation>
    </message>
    <message id="Bullets">
        <source></source>
        <translation>Elenco</translation>
    </message>
    <message id="Quick sync — where are we on the launch?">
        <source></source>
        <translation>Aggiornamento veloce — a che punto siamo con il lancio?</translation>
    </message>
    <message id="Design's done. Shipping the build tonight.">
        <source></source>
        <translation>Il design è pronto. Rilasciamo la build stasera.</translation>
    </message>
    <message id="I'll take the release notes.">
        <source></source>
        <translation>Mi occupo io delle note di rilascio.</translation>
    </message>
    <message id="Launch Planning — Sprint 12">
        <source></source>
        <translation>Pianificazione del lancio — Sprint 12</translation>
    </message>
    <message id="confirm launch date with the team">
        <source></source>
        <translation>confermare la data di lancio con il team</translation>
    </message>
    <message id="ship tonight's build to TestFlight">
        <source></source>
        <translation>pubblicare la build di stasera su TestFlight</translation>
    </message>
    <message id="draft release notes by Friday">
        <source></source>
        <translation>preparare le note di rilascio entro venerdì</translation>
    </message>
    <message id="book the launch retro for Tuesday">
        <source></source>
        <translation>fissare la retrospettiva del lancio per martedì</translation>
    </message>
    <message id="share the pricing update with sales">
        <source></source>
        <translation>condividere l’aggiornamento dei prezzi con le vendite</translation>
    </message>
    <message id="Summary, action items, and a chat-able transcript — from recordings, podcasts, files, or links. In 70+ languages.">
        <source></source>
        <translation>Riepilogo, azioni da svolgere e una trascrizione con cui chattare — da registrazioni, podcast, file o link. In oltre 70 lingue.</translation>
    </message>
    <message id="App Store search">
        <source></source>
        <translation>Ricerca in uno store di app</translation>
    </message>
    <message id="Friend or colleague">
        <source></source>
        <translation>Un amico o un collega</translation>
    </message>
    <message id="Google / web search">
        <source></source>
        <translation>Google / ricerca web</translation>
    </message>
    <message id="Podcast or newsletter">
        <source></source>
        <translation>Podcast o newsletter</translation>
    </message>
    <message id="Somewhere else">
        <source></source>
        <translation>Altrove</translation>
    </message>
    <message id="Meetings &amp; work">
        <source></source>
        <translation>Riunioni e lavoro</translation>
    </message>
    <message id="Lectures &amp; study">
        <source></source>
        <translation>Lezioni e studio</translation>
    </message>
    <message id="Interviews">
        <source></source>
        <translation>Interviste</translation>
    </message>
    <message id="Podcasts">
        <source></source>
        <translation>Podcast</translation>
    </message>
    <message id="Ideas &amp; voice memos">
        <source></source>
        <translation>Idee e memo vocali</translation>
    </message>
    <message id="Content creation">
        <source></source>
        <translation>Creazione di contenuti</translation>
    </message>
    <message id="Journaling &amp; personal">
        <source></source>
        <translation>Diario e uso personale</translation>
    </message>
    <message id="Something else">
        <source></source>
        <translation>Altro</translation>
    </message>
    <message id="This helps us make Ombrin better for you.">
        <source></source>
        <translation>Questo ci aiuta a migliorare Ombrin per te.</translation>
    </message>
    <message id="Transcription keeps working after you leave the app. One quiet ping when your note is done — no marketing, ever.">
        <source></source>
        <translation>La trascrizione continua anche dopo che esci dall’app. Un solo avviso discreto quando la nota è pronta — mai pubblicità.</translation>
    </message>
    <message id="Sign in">
        <source></source>
        <translation>Accedi</translation>
    </message>
    <message id="Waiting for the browser…">
        <source></source>
        <translation>In attesa del browser…</translation>
    </message>
    <message id="You're signed in. You can close this tab and return to Ombrin.">
        <source></source>
        <translation>Hai effettuato l’accesso. Puoi chiudere questa scheda e tornare a Ombrin.</translation>
    </message>
    <message id="This sign-in link doesn't belong to a running sign-in.">
        <source></source>
        <translation>Questo link di accesso non appartiene a un accesso in corso.</translation>
    </message>
    <message id="It is safe to leave. We'll notify you when processing is complete (%1).">
        <source></source>
        <translation>Puoi uscire tranquillamente. Ti avviseremo quando l’elaborazione sarà completata (%1).</translation>
    </message>
    <message id="Leave — keep processing in the background">
        <source></source>
        <translation>Esci — continua l’elaborazione in background</translation>
    </message>
    <message id="All done!">
        <source></source>
        <translation>Fatto!</translation>
    </message>
    <message id="Your summary and transcript are ready!">
        <source></source>
        <translation>Il riepilogo e la trascrizione sono pronti!</translation>
    </message>
    <message id="Listening — your transcript will appear here when you finish">
        <source></source>
        <translation>In ascolto — la trascrizione apparirà qui quando avrai finito</translation>
    </message>
    <message id="New Note">
        <source></source>
        <translation>Nuova nota</translation>
    </message>
    <message id="Paused">
        <source></source>
        <translation>In pausa</translation>
    </message>
    <message id="Click the mic to start recording">
        <source></source>
        <translation>Fai clic sul microfono per iniziare a registrare</translation>
    </message>
    <message id="Resume">
        <source></source>
        <translation>Riprendi</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Interrompi</translation>
    </message>
    <message id="Microphone lost">
        <source></source>
        <translation>Microfono perso</translation>
    </message>
    <message id="Save Recording">
        <source></source>
        <translation>Salva registrazione</translation>
    </message>
    <message id="Not Now">
        <source></source>
        <translation>Non ora</translation>
    </message>
    <message id="Recording stopped">
        <source></source>
        <translation>Registrazione interrotta</translation>
    </message>
    <message id="Recording reached the 30-minute limit and is now processing.">
        <source></source>
        <translation>La registrazione ha raggiunto il limite di 30 minuti ed è in elaborazione.</translation>
    </message>
    <message id="Follow the system's language">
        <source></source>
        <translation>Usa la lingua del sistema</translation>
    </message>
    <message id="Choose the language Ombrin's screens appear in. This is separate from your system's language and from the transcription language.">
        <source></source>
        <translation>Scegli la lingua delle schermate di Ombrin. È indipendente dalla lingua del sistema e dalla lingua di trascrizione.</translation>
    </message>
    <message id="Help us make Ombrin better">
        <source></source>
        <translation>Aiutaci a migliorare Ombrin</translation>
    </message>
    <message id="We take your experience seriously and read every message. Whatever would make Ombrin work better for you - an idea, a frustration, a wish - we want to hear it.">
        <source></source>
        <translation>Prendiamo sul serio la tua esperienza e leggiamo ogni messaggio. Qualunque cosa renderebbe Ombrin migliore per te — un’idea, una frustrazione, un desiderio — vogliamo saperla.</translation>
    </message>
    <message id="Your feedback">
        <source></source>
        <translation>Il tuo feedback</translation>
    </message>
    <message id="Tell us in your own words - the more specific, the more it helps.">
        <source></source>
        <translation>Raccontacelo con parole tue — più sei preciso, più ci aiuti.</translation>
    </message>
    <message id="Send feedback">
        <source></source>
        <translation>Invia feedback</translation>
    </message>
    <message id="Your app version and device info are attached automatically - no personal data.">
        <source></source>
        <translation>La versione dell’app e le informazioni sul dispositivo vengono allegate automaticamente — nessun dato personale.</translation>
    </message>
    <message id="Thanks - we got it">
        <source></source>
        <translation>Grazie, ricevuto</translation>
    </message>
    <message id="We read every message. Your feedback shapes what we build next.">
        <source></source>
        <translation>Leggiamo ogni messaggio. Il tuo feedback orienta ciò che costruiremo.</translation>
    </message>
    <message id="What went wrong?">
        <source></source>
        <translation>Cosa non ha funzionato?</translation>
    </message>
    <message id="Pick what best describes it — or choose “Something else” and tell us in your own words.">
        <source></source>
        <translation>Scegli ciò che lo descrive meglio — oppure scegli «Altro» e raccontacelo con parole tue.</translation>
    </message>
    <message id="Details (optional)">
        <source></source>
        <translation>Dettagli (facoltativi)</translation>
    </message>
    <message id="Describe what happened — and the steps to reproduce it, if you can.">
        <source></source>
        <translation>Descrivi cosa è successo — e, se puoi, i passaggi per riprodurlo.</translation>
    </message>
    <message id="Send report">
        <source></source>
        <translation>Invia segnalazione</translation>
    </message>
    <message id="Your app version and device info are attached automatically to help us debug — no personal data.">
        <source></source>
        <translation>La versione dell’app e le informazioni sul dispositivo vengono allegate automaticamente per aiutarci nel debug — nessun dato personale.</translation>
    </message>
    <message id="Thanks — we got it">
        <source></source>
        <translation>Grazie, ricevuto</translation>
    </message>
    <message id="We read every report. If we need more detail, we'll reach out.">
        <source></source>
        <translation>Leggiamo ogni segnalazione. Se ci servono altri dettagli, ti contatteremo.</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>Dettagli</translation>
    </message>
    <message id="Smaller files, good for voice memos">
        <source></source>
        <translation>File più piccoli, ideali per i memo vocali</translation>
    </message>
    <message id="Balanced quality &amp; size (recommended)">
        <source></source>
        <translation>Equilibrio tra qualità e dimensioni (consigliato)</translation>
    </message>
    <message id="Best quality, larger files">
        <source></source>
        <translation>Qualità migliore, file più grandi</translation>
    </message>
    <message id="Your data has been deleted. The app will restart fresh.">
        <source></source>
        <translation>I tuoi dati sono stati eliminati. L’app ripartirà da zero.</translation>
    </message>
    <message id="Your data has been deleted from this device. Our servers did not accept this device's session, so the deletion there could not be confirmed. The app will restart fresh.">
        <source></source>
        <translation>I tuoi dati sono stati eliminati da questo dispositivo. I nostri server non hanno accettato la sessione di questo dispositivo, quindi non è stato possibile confermare l’eliminazione lì. L’app ripartirà da zero.</translation>
    </message>
    <message id="Your data has been deleted from this device. This device had no session with our servers, so nothing could be deleted there. The app will restart fresh.">
        <source></source>
        <translation>I tuoi dati sono stati eliminati da questo dispositivo. Questo dispositivo non aveva una sessione con i nostri server, quindi lì non è stato possibile eliminare nulla. L’app ripartirà da zero.</translation>
    </message>
    <message id="High">
        <source></source>
        <translation>Alta</translation>
    </message>
    <message id="Auto-detect">
        <source></source>
        <translation>Rilevamento automatico</translation>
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
        <translation>Versione %1 (%2)</translation>
    </message>
    <message id="Welcome">
        <source></source>
        <translation>Benvenuto</translation>
    </message>
    <message id="Click to sign in or create account">
        <source></source>
        <translation>Fai clic per accedere o creare un account</translation>
    </message>
    <message id="AI Result">
        <source></source>
        <translation>Risultato IA</translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>Testo</translation>
    </message>
    <message id="Plain text (.txt)">
        <source></source>
        <translation>Testo semplice (.txt)</translation>
    </message>
    <message id="PDF">
        <source></source>
        <translation>PDF</translation>
    </message>
    <message id="PDF document (.pdf)">
        <source></source>
        <translation>Documento PDF (.pdf)</translation>
    </message>
    <message id="Word">
        <source></source>
        <translation>Word</translation>
    </message>
    <message id="Word document (.docx)">
        <source></source>
        <translation>Documento Word (.docx)</translation>
    </message>
    <message id="Copy to clipboard">
        <source></source>
        <translation>Copia negli appunti</translation>
    </message>
    <message id="Share Audio">
        <source></source>
        <translation>Condividi audio</translation>
    </message>
    <message id="Original recording (.m4a)">
        <source></source>
        <translation>Registrazione originale (.m4a)</translation>
    </message>
    <message id="Quick Actions">
        <source></source>
        <translation>Azioni rapide</translation>
    </message>
    <message id="Enter the 6-digit code we sent to %1. It's valid for 10 minutes.">
        <source></source>
        <translation>Inserisci il codice di 6 cifre che abbiamo inviato a %1. È valido per 10 minuti.</translation>
    </message>
    <message id="New folder">
        <source></source>
        <translation>Nuova cartella</translation>
    </message>
    <message id="Folders">
        <source></source>
        <translation>Cartelle</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>Cerca</translation>
    </message>
    <message id="Clear search">
        <source></source>
        <translation>Cancella ricerca</translation>
    </message>
    <message id="Close search">
        <source></source>
        <translation>Chiudi ricerca</translation>
    </message>
    <message id="The recording, its transcript and its summary will be deleted. This can't be undone.">
        <source></source>
        <translation>La registrazione, la sua trascrizione e il suo riepilogo verranno eliminati. Questa azione non può essere annullata.</translation>
    </message>
    <message id="Couldn’t Save">
        <source></source>
        <translation>Impossibile salvare</translation>
    </message>
    <message id="“%1” could not be saved: %2">
        <source></source>
        <translation>Impossibile salvare «%1»: %2</translation>
    </message>
    <message id="Couldn’t Open">
        <source></source>
        <translation>Impossibile aprire</translation>
    </message>
    <message id="No application could open “%1”.">
        <source></source>
        <translation>Nessuna applicazione è riuscita ad aprire «%1».</translation>
    </message>
    <message id="This note is still being transcribed. AI tools can run once its transcript is ready.">
        <source></source>
        <translation>Questa nota è ancora in trascrizione. Gli strumenti IA potranno essere usati quando la trascrizione sarà pronta.</translation>
    </message>
    <message id="The transcription of this note failed, so AI tools have no transcript to work on. Try Again first.">
        <source></source>
        <translation>La trascrizione di questa nota non è riuscita, quindi gli strumenti IA non hanno una trascrizione su cui lavorare. Prima fai clic su Riprova.</translation>
    </message>
    <message id="Back to AI Tools">
        <source></source>
        <translation>Torna agli strumenti IA</translation>
    </message>
    <message id="AI">
        <source></source>
        <translation>IA</translation>
    </message>
    <message id="MICROPHONE LOST">
        <source></source>
        <translation>MICROFONO PERSO</translation>
    </message>
    <message id="READY">
        <source></source>
        <translation>PRONTO</translation>
    </message>
    <message id="End the meeting?">
        <source></source>
        <translation>Terminare la riunione?</translation>
    </message>
    <message id="Closing Ombrin ends the meeting in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Chiudendo Ombrin termina la riunione in corso. Salvare ciò che è stato registrato o eliminarlo?</translation>
    </message>
    <message id="Save and Close">
        <source></source>
        <translation>Salva e chiudi</translation>
    </message>
    <message id="Your note is ready.">
        <source></source>
        <translation>La tua nota è pronta.</translation>
    </message>
    <message id="“%1” is ready.">
        <source></source>
        <translation>«%1» è pronta.</translation>
    </message>
    <message id="Transcript ready">
        <source></source>
        <translation>Trascrizione pronta</translation>
    </message>
    <message id="Quick Record">
        <source></source>
        <translation>Registrazione rapida</translation>
    </message>
    <message id="Click to instantly start recording a voice note.">
        <source></source>
        <translation>Fai clic per iniziare subito a registrare una nota vocale.</translation>
    </message>
    <message id="Latest note">
        <source></source>
        <translation>Ultima nota</translation>
    </message>
    <message id="No notes yet.&#xA;Tap record to start!">
        <source></source>
        <translation>Ancora nessuna nota.
Tocca Registra per iniziare!</translation>
    </message>
    <message id="Click to">
        <source></source>
        <translation>Fai clic per</translation>
    </message>
    <message id="New Folder…">
        <source></source>
        <translation>Nuova cartella…</translation>
    </message>
    <message id="By continuing, you agree to our %1Terms of Use%2 and %3Privacy Policy%4.">
        <source></source>
        <translation>Continuando, accetti i nostri %1Termini d’uso%2 e la nostra %3Informativa sulla privacy%4.</translation>
    </message>
    <message id="Where did you&#xA;hear about Ombrin?">
        <source></source>
        <translation>Dove hai
conosciuto Ombrin?</translation>
    </message>
    <message id="What will you&#xA;use Ombrin for?">
        <source></source>
        <translation>Per cosa
userai Ombrin?</translation>
    </message>
    <message id="Hit record.&#xA;Every word, captured.">
        <source></source>
        <translation>Premi registra.
Ogni parola, catturata.</translation>
    </message>
    <message id="The meeting ends.&#xA;The notes are done.">
        <source></source>
        <translation>La riunione finisce.
Le note sono pronte.</translation>
    </message>
    <message id="Know the moment&#xA;your notes are ready.">
        <source></source>
        <translation>Sappi subito quando
le tue note sono pronte.</translation>
    </message>
    <message id="Ask AI: “What’s blocking the launch?”">
        <source></source>
        <translation>Chiedi all’IA: «Cosa sta bloccando il lancio?»</translation>
    </message>
    <message id="Your settings couldn’t be read and were reset. The old file was kept beside it as “%1”.">
        <source></source>
        <translation>Non è stato possibile leggere le tue impostazioni, che sono state ripristinate. Il vecchio file è stato conservato accanto come «%1».</translation>
    </message>
    <message id="More tabs">
        <source></source>
        <translation>Altre schede</translation>
    </message>
    <message id="Previous tabs">
        <source></source>
        <translation>Schede precedenti</translation>
    </message>
    <message id="Something went wrong. Please check your connection and try again.">
        <source></source>
        <translation>Qualcosa è andato storto. Controlla la connessione e riprova.</translation>
    </message>
    <message id="Please enter a valid email address.">
        <source></source>
        <translation>Inserisci un indirizzo email valido.</translation>
    </message>
    <message id="Please enter your first name.">
        <source></source>
        <translation>Inserisci il tuo nome.</translation>
    </message>
    <message id="Password must be at least 8 characters.">
        <source></source>
        <translation>La password deve contenere almeno 8 caratteri.</translation>
    </message>
    <message id="Please enter your password.">
        <source></source>
        <translation>Inserisci la password.</translation>
    </message>
    <message id="Email or password is incorrect.">
        <source></source>
        <translation>Email o password non corretta.</translation>
    </message>
    <message id="Google sign-in didn't complete. Please try again.">
        <source></source>
        <translation>L’accesso con Google non è stato completato. Riprova.</translation>
    </message>
    <message id="Storage is unavailable — notes won’t be saved this session.">
        <source></source>
        <translation>L’archiviazione non è disponibile: le note non verranno salvate in questa sessione.</translation>
    </message>
    <message id="Your notes database was written by a newer version of Ombrin and was left as it is. Open it with that version — notes won’t be saved this session.">
        <source></source>
        <translation>Il database delle note è stato scritto da una versione più recente di Ombrin ed è stato lasciato così com’è. Aprilo con quella versione: le note non verranno salvate in questa sessione.</translation>
    </message>
    <message id="Cannot play while recording. Stop the recording first.">
        <source></source>
        <translation>Impossibile riprodurre durante una registrazione. Interrompi prima la registrazione.</translation>
    </message>
    <message id="Failed to prepare recorder.">
        <source></source>
        <translation>Impossibile preparare il registratore.</translation>
    </message>
    <message id="Microphone access is off. Allow it in your desktop's sound or privacy settings to use live mode.">
        <source></source>
        <translation>L’accesso al microfono è disattivato. Consentilo nelle impostazioni audio o privacy del desktop per usare la modalità dal vivo.</translation>
    </message>
    <message id="The live transcription connection could not be opened.">
        <source></source>
        <translation>Impossibile aprire la connessione per la trascrizione dal vivo.</translation>
    </message>
    <message id="The live transcription connection was closed.">
        <source></source>
        <translation>La connessione per la trascrizione dal vivo è stata chiusa.</translation>
    </message>
    <message id="You need to be signed in to use live mode.">
        <source></source>
        <translation>Devi aver effettuato l’accesso per usare la modalità dal vivo.</translation>
    </message>
    <message id="The microphone could not be started.">
        <source></source>
        <translation>Impossibile avviare il microfono.</translation>
    </message>
    <message id="Live transcription error">
        <source></source>
        <translation>Errore della trascrizione dal vivo</translation>
    </message>
    <message id="The connection dropped and we couldn't recover the recording.">
        <source></source>
        <translation>La connessione si è interrotta e non siamo riusciti a recuperare la registrazione.</translation>
    </message>
    <message id="Microphone access is required. Please allow it in your desktop's sound or privacy settings.">
        <source></source>
        <translation>È necessario l’accesso al microfono. Consentilo nelle impostazioni audio o privacy del desktop.</translation>
    </message>
    <message id="The microphone was disconnected. What was recorded so far is kept — save it now, or reconnect a microphone and resume.">
        <source></source>
        <translation>Il microfono è stato scollegato. Ciò che è stato registrato finora è conservato: salvalo ora, oppure ricollega un microfono e riprendi.</translation>
    </message>
    <message id="No microphone is available yet. Reconnect one to resume, or save what was recorded.">
        <source></source>
        <translation>Nessun microfono è ancora disponibile. Collegane uno per riprendere, oppure salva ciò che è stato registrato.</translation>
    </message>
    <message id="No backend is configured.">
        <source></source>
        <translation>Nessun server configurato.</translation>
    </message>
    <message id="Transcription failed.">
        <source></source>
        <translation>Trascrizione non riuscita.</translation>
    </message>
    <message id="The request timed out.">
        <source></source>
        <translation>La richiesta è scaduta.</translation>
    </message>
    <message id="The request was cancelled.">
        <source></source>
        <translation>La richiesta è stata annullata.</translation>
    </message>
    <message id="No transcript in your language for this video.">
        <source></source>
        <translation>Nessuna trascrizione nella tua lingua per questo video.</translation>
    </message>
    <message id="Invalid server URL">
        <source></source>
        <translation>Indirizzo del server non valido</translation>
    </message>
    <message id="Invalid server response">
        <source></source>
        <translation>Risposta del server non valida</translation>
    </message>
    <message id="Session expired. Please restart the app.">
        <source></source>
        <translation>Sessione scaduta. Riavvia l’app.</translation>
    </message>
    <message id="Service temporarily unavailable. Please try again later.">
        <source></source>
        <translation>Servizio temporaneamente non disponibile. Riprova più tardi.</translation>
    </message>
    <message id="The import took too long. Please try again.">
        <source></source>
        <translation>L’importazione ha richiesto troppo tempo. Riprova.</translation>
    </message>
    <message id="The request could not be written: a number is not finite.">
        <source></source>
        <translation>Impossibile scrivere la richiesta: un numero non è finito.</translation>
    </message>
    <message id="The server's reply is not a JSON object.">
        <source></source>
        <translation>La risposta del server non è un oggetto JSON.</translation>
    </message>
    <message id="No audio input device is available.">
        <source></source>
        <translation>Nessun ingresso audio disponibile.</translation>
    </message>
    <message id="The file could not be read as audio.">
        <source></source>
        <translation>Impossibile leggere il file come audio.</translation>
    </message>
    <message id="The file has no audio that can be played.">
        <source></source>
        <translation>Il file non contiene audio riproducibile.</translation>
    </message>
    <message id="The file's audio cannot be decoded.">
        <source></source>
        <translation>Impossibile decodificare l’audio del file.</translation>
    </message>
    <message id="The audio file could not be read to its end.">
        <source></source>
        <translation>Impossibile leggere il file audio fino alla fine.</translation>
    </message>
    <message id="No audio output is available.">
        <source></source>
        <translation>Nessuna uscita audio disponibile.</translation>
    </message>
    <message id="The file does not exist.">
        <source></source>
        <translation>Il file non esiste.</translation>
    </message>
    <message id="The file is not a readable audio file.">
        <source></source>
        <translation>Il file non è un file audio leggibile.</translation>
    </message>
    <message id="The file holds no audio.">
        <source></source>
        <translation>Il file non contiene audio.</translation>
    </message>
    <message id="The file has no audio track.">
        <source></source>
        <translation>Il file non ha una traccia audio.</translation>
    </message>
    <message id="The audio track cannot be decoded.">
        <source></source>
        <translation>Impossibile decodificare la traccia audio.</translation>
    </message>
    <message id="No decoder">
        <source></source>
        <translation>Nessun decoder</translation>
    </message>
    <message id="Decoder set-up failed">
        <source></source>
        <translation>Configurazione del decoder non riuscita</translation>
    </message>
    <message id="The M4A writer could not be created">
        <source></source>
        <translation>Impossibile creare il file M4A</translation>
    </message>
    <message id="No AAC encoder">
        <source></source>
        <translation>Nessun encoder AAC</translation>
    </message>
    <message id="Encoder set-up failed">
        <source></source>
        <translation>Configurazione dell’encoder non riuscita</translation>
    </message>
    <message id="The output file could not be written">
        <source></source>
        <translation>Impossibile scrivere il file di output</translation>
    </message>
    <message id="Out of memory">
        <source></source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message id="Resampler set-up failed">
        <source></source>
        <translation>Configurazione del ricampionatore non riuscita</translation>
    </message>
    <message id="Resampling failed">
        <source></source>
        <translation>Ricampionamento non riuscito</translation>
    </message>
    <message id="Encoding failed">
        <source></source>
        <translation>Codifica non riuscita</translation>
    </message>
    <message id="Decoding failed">
        <source></source>
        <translation>Decodifica non riuscita</translation>
    </message>
    <message id="Reading the file failed">
        <source></source>
        <translation>Lettura del file non riuscita</translation>
    </message>
    <message id="Google isn't configured.">
        <source></source>
        <translation>Google non è configurato.</translation>
    </message>
    <message id="Sign-in was cancelled or failed.">
        <source></source>
        <translation>L’accesso è stato annullato o non è riuscito.</translation>
    </message>
    <message id="Couldn't get calendar access.">
        <source></source>
        <translation>Impossibile accedere al calendario.</translation>
    </message>
    <message id="Please reconnect your calendar.">
        <source></source>
        <translation>Ricollega il calendario.</translation>
    </message>
    <message id="Couldn't load your calendar.">
        <source></source>
        <translation>Impossibile caricare il calendario.</translation>
    </message>
    <message id="No transcript came back for this recording.">
        <source></source>
        <translation>Non è arrivata nessuna trascrizione per questa registrazione.</translation>
    </message>
    <message id="The live transcription ended before anything was heard.">
        <source></source>
        <translation>La trascrizione dal vivo è terminata prima di sentire qualcosa.</translation>
    </message>
    <message id="Ombrin was closed before the meeting was transcribed.">
        <source></source>
        <translation>Ombrin è stato chiuso prima che la riunione fosse trascritta.</translation>
    </message>
    <message id="Please check the link and try again.">
        <source></source>
        <translation>Controlla il link e riprova.</translation>
    </message>
    <message id="Couldn't generate a summary. Please try again.">
        <source></source>
        <translation>Impossibile generare un riepilogo. Riprova.</translation>
    </message>
    <message id="Couldn't generate a summary. Check your connection and try again.">
        <source></source>
        <translation>Impossibile generare un riepilogo. Controlla la connessione e riprova.</translation>
    </message>
    <message id="The summary came back empty. Please try again.">
        <source></source>
        <translation>Il riepilogo è arrivato vuoto. Riprova.</translation>
    </message>
    <message id="This video has no audio track to transcribe.">
        <source></source>
        <translation>Questo video non ha una traccia audio da trascrivere.</translation>
    </message>
    <message id="Produced an empty audio file.">
        <source></source>
        <translation>Il file audio prodotto è vuoto.</translation>
    </message>
    <message id="Export failed.">
        <source></source>
        <translation>Esportazione non riuscita.</translation>
    </message>
    <message id="Transcription failed: an unknown error occurred.">
        <source></source>
        <translation>Trascrizione non riuscita: si è verificato un errore sconosciuto.</translation>
    </message>
    <message id="This import took too long. Click to try again.">
        <source></source>
        <translation>Questa importazione ha richiesto troppo tempo. Fai clic per riprovare.</translation>
    </message>
    <message id="Podcast transcription failed.">
        <source></source>
        <translation>La trascrizione del podcast non è riuscita.</translation>
    </message>
    <message id="The audio file for this recording is missing, so it can't be transcribed again.">
        <source></source>
        <translation>Il file audio di questa registrazione manca, quindi non può essere trascritto di nuovo.</translation>
    </message>
    <message id="Processing stopped when Ombrin closed. Click Try Again to transcribe it.">
        <source></source>
        <translation>L’elaborazione si è interrotta alla chiusura di Ombrin. Fai clic su Riprova per trascriverla.</translation>
    </message>
    <message id="This recording was cut short when Ombrin closed. Click Try Again to transcribe it.">
        <source></source>
        <translation>Questa registrazione si è interrotta alla chiusura di Ombrin. Fai clic su Riprova per trascriverla.</translation>
    </message>
    <message id="The audio output could not be opened.">
        <source></source>
        <translation>Impossibile aprire l’uscita audio.</translation>
    </message>
    <message id="The connection closed before the server replied.">
        <source></source>
        <translation>La connessione si è chiusa prima che il server rispondesse.</translation>
    </message>
    <message id="The audio libraries do not match this program.">
        <source></source>
        <translation>Le librerie audio non corrispondono a questo programma.</translation>
    </message>
    <message id="The keyring is locked">
        <source></source>
        <translation>Il portachiavi è bloccato</translation>
    </message>
    <message id="Transcription failed: %1">
        <source></source>
        <translation>Trascrizione non riuscita: %1</translation>
    </message>
    <message id="Server error (%1): %2">
        <source></source>
        <translation>Errore del server (%1): %2</translation>
    </message>
    <message id="Failed to start recording: %1">
        <source></source>
        <translation>Impossibile avviare la registrazione: %1</translation>
    </message>
    <message id="The audio file could not be opened. %1">
        <source></source>
        <translation>Impossibile aprire il file audio. %1</translation>
    </message>
    <message id="Couldn't extract audio from the video. %1">
        <source></source>
        <translation>Impossibile estrarre l’audio dal video. %1</translation>
    </message>
    <message id="Couldn’t export Word file. %1">
        <source></source>
        <translation>Impossibile esportare il file Word. %1</translation>
    </message>
    <message id="Your recording was %1 — the limit is %2.">
        <source></source>
        <translation>La registrazione durava %1: il limite è %2.</translation>
    </message>
    <message id="The extracted audio is too large (%1 MB). The limit is 25 MB — try a shorter clip.">
        <source></source>
        <translation>L’audio estratto è troppo grande (%1 MB). Il limite è 25 MB: prova con una clip più breve.</translation>
    </message>
    <message id="The file “%1” couldn’t be opened because there is no such file.">
        <source></source>
        <translation>Impossibile aprire il file «%1» perché non esiste.</translation>
    </message>
    <message id="“%1” couldn’t be copied because an item with the same name already exists.">
        <source></source>
        <translation>Impossibile copiare «%1» perché esiste già un elemento con lo stesso nome.</translation>
    </message>
    <message id="“%1” couldn’t be copied: %2">
        <source></source>
        <translation>Impossibile copiare «%1»: %2</translation>
    </message>
    <message id="The file “%1” couldn’t be opened: %2">
        <source></source>
        <translation>Impossibile aprire il file «%1»: %2</translation>
    </message>
    <message id="The file “%1” couldn’t be read: %2">
        <source></source>
        <translation>Impossibile leggere il file «%1»: %2</translation>
    </message>
    <message id="Could not write %1">
        <source></source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message id="The rewritten file could not replace the original (%1).">
        <source></source>
        <translation>Il file riscritto non ha potuto sostituire l’originale (%1).</translation>
    </message>
    <message id="The audio libraries could not be loaded: %1">
        <source></source>
        <translation>Impossibile caricare le librerie audio: %1</translation>
    </message>
    <message id="The audio output stopped (error %1).">
        <source></source>
        <translation>L’uscita audio si è interrotta (errore %1).</translation>
    </message>
    <message id="The audio input could not be opened (error %1).">
        <source></source>
        <translation>Impossibile aprire l’ingresso audio (errore %1).</translation>
    </message>
    <message id="The file could not be opened as media (%1).">
        <source></source>
        <translation>Impossibile aprire il file come contenuto multimediale (%1).</translation>
    </message>
    <message id="The file could not be read as media (%1).">
        <source></source>
        <translation>Impossibile leggere il file come contenuto multimediale (%1).</translation>
    </message>
    <message id="The audio's sample rate (%1 Hz) is not one audio uses.">
        <source></source>
        <translation>La frequenza di campionamento dell’audio (%1 Hz) non è utilizzabile.</translation>
    </message>
    <message id="The server's reply is not valid JSON (%1).">
        <source></source>
        <translation>La risposta del server non è un JSON valido (%1).</translation>
    </message>
    <message id="The microphone did not respond.">
        <source></source>
        <translation>Il microfono non ha risposto.</translation>
    </message>
    <message id="Couldn't open the web browser.">
        <source></source>
        <translation>Impossibile aprire il browser web.</translation>
    </message>
    <message id="Couldn’t send your feedback. Please check your connection and try again.">
        <source></source>
        <translation>Impossibile inviare il tuo feedback. Controlla la connessione e riprova.</translation>
    </message>
    <message id="Couldn't send your report. Please check your connection and try again.">
        <source></source>
        <translation>Impossibile inviare la segnalazione. Controlla la connessione e riprova.</translation>
    </message>
    <message id="Unknown error">
        <source></source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message id="Your data has been deleted from our servers, but the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>I tuoi dati sono stati eliminati dai nostri server, ma le note su questo dispositivo non sono state eliminate. Sono ancora qui. Riprova.</translation>
    </message>
    <message id="Our servers did not accept this device's session, so the deletion there could not be confirmed, and the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>I nostri server non hanno accettato la sessione di questo dispositivo, quindi l’eliminazione lì non è stata confermata, e le note su questo dispositivo non sono state eliminate. Sono ancora qui. Riprova.</translation>
    </message>
    <message id="This device had no session with our servers, so nothing could be deleted there, and the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>Questo dispositivo non aveva una sessione sui nostri server, quindi lì non è stato possibile eliminare nulla, e le note su questo dispositivo non sono state eliminate. Sono ancora qui. Riprova.</translation>
    </message>
    <message id="Could not delete your data. Please check your internet connection and try again.&#xA;&#xA;(%1)">
        <source></source>
        <translation>Impossibile eliminare i tuoi dati. Controlla la connessione a Internet e riprova.

(%1)</translation>
    </message>
    <message id="Not synced yet">
        <source></source>
        <translation>Non ancora sincronizzato</translation>
    </message>
    <message id="Synced %1">
        <source></source>
        <translation>Sincronizzato %1</translation>
    </message>
    <message id="Couldn’t create the text file.">
        <source></source>
        <translation>Impossibile creare il file di testo.</translation>
    </message>
    <message id="Couldn’t create the PDF.">
        <source></source>
        <translation>Impossibile creare il PDF.</translation>
    </message>
    <message id="%1 remaining (30 min limit)">
        <source></source>
        <translation>%1 rimanenti (limite di 30 min)</translation>
    </message>
    <message id="This file has no audio to transcribe. It may be empty or not an audio file.">
        <source></source>
        <translation>Questo file non contiene audio da trascrivere. Potrebbe essere vuoto o non essere un file audio.</translation>
    </message>
    <message id="No audio is coming from the microphone. What was recorded so far is kept — save it now, or wait for the microphone to respond.">
        <source></source>
        <translation>Dal microfono non arriva audio. Ciò che è stato registrato finora viene conservato: salvalo ora o attendi che il microfono risponda.</translation>
    </message>
    <message id="NO AUDIO">
        <source></source>
        <translation>NESSUN AUDIO</translation>
    </message>
    <message id="End the recording?">
        <source></source>
        <translation>Terminare la registrazione?</translation>
    </message>
    <message id="Closing Ombrin ends the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Chiudendo Ombrin termina la registrazione in corso. Salvare ciò che è stato registrato o eliminarlo?</translation>
    </message>
    <message id="Small Size">
        <source></source>
        <translation>Dimensione piccola</translation>
    </message>
    <message id="Medium Size">
        <source></source>
        <translation>Dimensione media</translation>
    </message>
    <message id="Remove Widget">
        <source></source>
        <translation>Rimuovi widget</translation>
    </message>
    <message id="Close Now">
        <source></source>
        <translation>Chiudi ora</translation>
    </message>
    <message id="Ombrin will close when the meeting is saved and the recording is transcribed.">
        <source></source>
        <translation>Ombrin si chiuderà quando la riunione sarà salvata e la registrazione trascritta.</translation>
    </message>
    <message id="Ombrin will close when the meeting is saved.">
        <source></source>
        <translation>Ombrin si chiuderà quando la riunione sarà salvata.</translation>
    </message>
    <message id="Ombrin will close when the recording is transcribed.">
        <source></source>
        <translation>Ombrin si chiuderà quando la registrazione sarà trascritta.</translation>
    </message>
    <message id="End the meeting and the recording?">
        <source></source>
        <translation>Terminare la riunione e la registrazione?</translation>
    </message>
    <message id="Closing Ombrin ends the meeting and the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Chiudendo Ombrin terminano la riunione e la registrazione in corso. Salvare ciò che è stato registrato o eliminarlo?</translation>
    </message>
    <message id="Leaving this screen ends the meeting in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Uscendo da questa schermata termina la riunione in corso. Salvare ciò che è stato registrato o eliminarlo?</translation>
    </message>
    <message id="Leaving this screen ends the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Uscendo da questa schermata termina la registrazione in corso. Salvare ciò che è stato registrato o eliminarlo?</translation>
    </message>
    <message id="Your notes database couldn’t be opened and was reset. The old database was kept beside it as “%1”.">
        <source></source>
        <translation>Non è stato possibile aprire il database delle note, che è stato reimpostato. Il vecchio database è stato conservato accanto come «%1».</translation>
    </message>
    <message id="Aprox &lt; 1 min">
        <source></source>
        <translation>Circa &lt; 1 min</translation>
    </message>
    <message id="Enjoy Summary">
        <source></source>
        <translation>Vedi il riepilogo</translation>
    </message>
    <message id="a few minutes">
        <source></source>
        <translation>qualche minuto</translation>
    </message>
    <message id="View Note">
        <source></source>
        <translation>Vedi la nota</translation>
    </message>
    <message id="Uploading...">
        <source></source>
        <translation>Caricamento…</translation>
    </message>
    <message id="Transcribing">
        <source></source>
        <translation>Trascrizione</translation>
    </message>
    <message id="Identifying Speakers">
        <source></source>
        <translation>Identificazione dei relatori</translation>
    </message>
    <message id="Choosing best template">
        <source></source>
        <translation>Scelta del modello migliore</translation>
    </message>
    <message id="Summarizing">
        <source></source>
        <translation>Riepilogo in corso</translation>
    </message>
    <message id="Finishing Up...">
        <source></source>
        <translation>Completamento…</translation>
    </message>
    <message id="Speaker">
        <source></source>
        <translation>Relatore</translation>
    </message>
    <message id="Speaker %1">
        <source></source>
        <translation>Relatore %1</translation>
    </message>
    <message id="The server refused the connection.">
        <source></source>
        <translation>Il server ha rifiutato la connessione.</translation>
    </message>
    <message id="A secure connection to the server could not be made.">
        <source></source>
        <translation>Impossibile stabilire una connessione sicura con il server.</translation>
    </message>
    <message id="The internet connection appears to be offline.">
        <source></source>
        <translation>La connessione a Internet sembra non essere attiva.</translation>
    </message>
    <message id="The server “%1” could not be found. Check your internet connection.">
        <source></source>
        <translation>Impossibile trovare il server “%1”. Controlla la connessione a Internet.</translation>
    </message>
    <message id="Preparing audio…">
        <source></source>
        <translation>Preparazione dell’audio…</translation>
    </message>
    <message id="Nothing was recorded: no sound came from the microphone. Check that it is connected, switched on and not muted, then try again.">
        <source></source>
        <translation>Non è stato registrato nulla: dal microfono non è arrivato alcun suono. Controlla che sia collegato, acceso e non disattivato, poi riprova.</translation>
    </message>
    <message id="No microphone was found. Connect a microphone, or choose one as the input device in your desktop's sound settings, then try again.">
        <source></source>
        <translation>Nessun microfono trovato. Collega un microfono o scegline uno come dispositivo di ingresso nelle impostazioni audio del desktop, poi riprova.</translation>
    </message>
    <message id="Nothing was saved: the disk took none of the recording (it may be full). Free some space, then try again.">
        <source></source>
        <translation>Non è stato salvato nulla: il disco non ha accettato nulla della registrazione (potrebbe essere pieno). Libera un po’ di spazio, poi riprova.</translation>
    </message>
    <message id="The disk stopped taking the recording (it may be full). What was saved until then is kept — save it now.">
        <source></source>
        <translation>Il disco non accetta più la registrazione (potrebbe essere pieno). Ciò che è stato salvato finora viene mantenuto: salvalo adesso.</translation>
    </message>
    <message id="DISK ERROR">
        <source></source>
        <translation>ERRORE DEL DISCO</translation>
    </message>
    <message id="The disk did not take a new recording (it may be full or read-only).">
        <source></source>
        <translation>Il disco non ha accettato una nuova registrazione (potrebbe essere pieno o di sola lettura).</translation>
    </message>
    <message id="Folder Name">
        <source></source>
        <translation>Nome cartella</translation>
    </message>
    <message id="NOT RECORDING">
        <source></source>
        <translation>NON IN REGISTRAZIONE</translation>
    </message>
    <message id="The audio of this recording was lost: it had not reached the disk when Ombrin closed.">
        <source></source>
        <translation>L’audio di questa registrazione è andato perso: non era ancora arrivato sul disco quando Ombrin è stato chiuso.</translation>
    </message>
    <message id="The conversion was stopped.">
        <source></source>
        <translation>La conversione è stata interrotta.</translation>
    </message>
    <message id="The disk took none of the meeting's audio (it may be full), and nothing more is recorded. Done saves the transcript so far, without audio.">
        <source></source>
        <translation>Il disco non ha accettato nulla dell’audio della riunione (potrebbe essere pieno) e non viene registrato altro. «Fine» salva la trascrizione fin qui, senza audio.</translation>
    </message>
    <message id="Transcription failed — the audio was lost">
        <source></source>
        <translation>Trascrizione non riuscita — l’audio è andato perso</translation>
    </message>
    <message id="Your recording is still being written to the disk. Keep Ombrin open until it is saved; transcription starts then.">
        <source></source>
        <translation>La registrazione è ancora in scrittura sul disco. Tieni aperto Ombrin finché non è salvata; poi inizierà la trascrizione.</translation>
    </message>
    <message id="Ombrin is still finishing a recording on the disk. It will start as soon as the disk answers.">
        <source></source>
        <translation>Ombrin sta ancora finendo di scrivere una registrazione sul disco. Si avvierà appena il disco risponde.</translation>
    </message>
    <message id="Ombrin is already open but does not answer yet. It will come forward as soon as it does.">
        <source></source>
        <translation>Ombrin è già aperto ma non risponde ancora. Comparirà appena risponde.</translation>
    </message>
    <message id="Ombrin is still finishing a recording on the disk and could not start. Try again once the disk answers.">
        <source></source>
        <translation>Ombrin sta ancora finendo di scrivere una registrazione sul disco e non è riuscito ad avviarsi. Riprova quando il disco risponde.</translation>
    </message>
    <message id="Ombrin is already open but did not answer. Try again in a moment.">
        <source></source>
        <translation>Ombrin è già aperto ma non ha risposto. Riprova tra un momento.</translation>
    </message>
    <message id="The copy was stopped.">
        <source></source>
        <translation>La copia è stata interrotta.</translation>
    </message>
    <message id="Ombrin will close when the recording is saved.">
        <source></source>
        <translation>Ombrin si chiuderà quando la registrazione sarà salvata.</translation>
    </message>
    <message id="The file “%1” changed while it was being sent.">
        <source></source>
        <translation>Il file «%1» è cambiato durante l’invio.</translation>
    </message>
    <message id="Still being written to the disk…">
        <source></source>
        <translation>Ancora in scrittura sul disco…</translation>
    </message>
    <message id="Ombrin is still closing. It will start as soon as it has closed.">
        <source></source>
        <translation>Ombrin si sta ancora chiudendo. Si avvierà appena si sarà chiuso.</translation>
    </message>
    <message id="Ombrin is still closing and could not start. Try again in a moment.">
        <source></source>
        <translation>Ombrin si sta ancora chiudendo e non è riuscito ad avviarsi. Riprova tra un momento.</translation>
    </message>
    <message id="The audio after a damaged part of the file could not be read">
        <source></source>
        <translation>Non è stato possibile leggere l’audio successivo a una parte danneggiata del file</translation>
    </message>
    <message id="The file holds data that may be audio, but none of it could be read.">
        <source></source>
        <translation>Il file contiene dati che potrebbero essere audio, ma non è stato possibile leggerne nessuno.</translation>
    </message>
</context>
</TS>
