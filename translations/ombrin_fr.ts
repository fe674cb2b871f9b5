<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="Ombrin">
        <source></source>
        <translation>Ombrin</translation>
    </message>
    <message id="Anything with a voice becomes a note.">
        <source></source>
        <translation>Tout ce qui a une voix devient une note.</translation>
    </message>
    <message id="Continue with email">
        <source></source>
        <translation>Continuer avec l’e-mail</translation>
    </message>
    <message id="Continue as guest">
        <source></source>
        <translation>Continuer en tant qu’invité</translation>
    </message>
    <message id="Privacy Policy">
        <source></source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message id="Change">
        <source></source>
        <translation>Modifier</translation>
    </message>
    <message id="What's your email?">
        <source></source>
        <translation>Quelle est votre adresse e-mail ?</translation>
    </message>
    <message id="We'll check if you already have an account or help you create one.">
        <source></source>
        <translation>Nous vérifierons si vous avez déjà un compte ou vous aiderons à en créer un.</translation>
    </message>
    <message id="Email address">
        <source></source>
        <translation>Adresse e-mail</translation>
    </message>
    <message id="Enter your email">
        <source></source>
        <translation>Saisissez votre adresse e-mail</translation>
    </message>
    <message id="Welcome — let's set&#xA;up your account">
        <source></source>
        <translation>Bienvenue — configurons
votre compte</translation>
    </message>
    <message id="First name">
        <source></source>
        <translation>Prénom</translation>
    </message>
    <message id="Enter your first name">
        <source></source>
        <translation>Saisissez votre prénom</translation>
    </message>
    <message id="Password">
        <source></source>
        <translation>Mot de passe</translation>
    </message>
    <message id="We'll email you a 6-digit code to confirm this address.">
        <source></source>
        <translation>Nous vous enverrons un code à 6 chiffres par e-mail pour confirmer cette adresse.</translation>
    </message>
    <message id="Confirm your email">
        <source></source>
        <translation>Confirmez votre adresse e-mail</translation>
    </message>
    <message id="Your 6-digit code">
        <source></source>
        <translation>Votre code à 6 chiffres</translation>
    </message>
    <message id="Send a new code">
        <source></source>
        <translation>Envoyer un nouveau code</translation>
    </message>
    <message id="Your Ombrin account is ready.">
        <source></source>
        <translation>Votre compte Ombrin est prêt.</translation>
    </message>
    <message id="You can manage your account anytime in Settings.">
        <source></source>
        <translation>Vous pouvez gérer votre compte à tout moment dans les Réglages.</translation>
    </message>
    <message id="Welcome back, %1">
        <source></source>
        <translation>Bon retour, %1</translation>
    </message>
    <message id="Welcome back">
        <source></source>
        <translation>Bon retour</translation>
    </message>
    <message id="You're all set, %1">
        <source></source>
        <translation>Tout est prêt, %1</translation>
    </message>
    <message id="Continue with Google">
        <source></source>
        <translation>Continuer avec Google</translation>
    </message>
    <message id="Continue conversation">
        <source></source>
        <translation>Poursuivre la conversation</translation>
    </message>
    <message id="Send">
        <source></source>
        <translation>Envoyer</translation>
    </message>
    <message id="New tool">
        <source></source>
        <translation>Nouvel outil</translation>
    </message>
    <message id="AI Tools">
        <source></source>
        <translation>Outils d’IA</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Fermer</translation>
    </message>
    <message id="Clear conversation">
        <source></source>
        <translation>Effacer la conversation</translation>
    </message>
    <message id="Ask anything about this transcript…">
        <source></source>
        <translation>Posez n’importe quelle question sur cette transcription…</translation>
    </message>
    <message id="Star the actions you use most and they'll show up here.">
        <source></source>
        <translation>Ajoutez une étoile aux actions que vous utilisez le plus pour les retrouver ici.</translation>
    </message>
    <message id="More languages…">
        <source></source>
        <translation>Plus de langues…</translation>
    </message>
    <message id="Create your own AI tool">
        <source></source>
        <translation>Créez votre propre outil d’IA</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>Modifier</translation>
    </message>
    <message id="Remove from Favorites">
        <source></source>
        <translation>Retirer des favoris</translation>
    </message>
    <message id="Add to Favorites">
        <source></source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>Supprimer</translation>
    </message>
    <message id="Delete “%1”?">
        <source></source>
        <translation>Supprimer « %1 » ?</translation>
    </message>
    <message id="This can't be undone.">
        <source></source>
        <translation>Cette action est irréversible.</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>Annuler</translation>
    </message>
    <message id="Clear this conversation?">
        <source></source>
        <translation>Effacer cette conversation ?</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>Effacer</translation>
    </message>
    <message id="More options">
        <source></source>
        <translation>Plus d’options</translation>
    </message>
    <message id="Templates">
        <source></source>
        <translation>Modèles</translation>
    </message>
    <message id="Tell the AI exactly what to do with the transcript…">
        <source></source>
        <translation>Dites précisément à l’IA quoi faire de la transcription…</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Enregistrer</translation>
    </message>
    <message id="Edit AI Tool">
        <source></source>
        <translation>Modifier l’outil d’IA</translation>
    </message>
    <message id="New AI Tool">
        <source></source>
        <translation>Nouvel outil d’IA</translation>
    </message>
    <message id="View Privacy Policy">
        <source></source>
        <translation>Voir la politique de confidentialité</translation>
    </message>
    <message id="I Understand">
        <source></source>
        <translation>J’ai compris</translation>
    </message>
    <message id="How Ombrin Handles Your Audio">
        <source></source>
        <translation>Comment Ombrin traite votre audio</translation>
    </message>
    <message id="To transcribe your voice and power AI features, Ombrin sends your audio recordings and transcripts to OpenAI for processing. Ombrin never sends your name, email, or account details along with your audio — and creating an account is optional. OpenAI does not use this data to train its models and deletes it within 30 days. Your notes are stored on your device, and you can delete all your data anytime in Settings.">
        <source></source>
        <translation>Pour transcrire votre voix et faire fonctionner les fonctions d’IA, Ombrin envoie vos enregistrements audio et vos transcriptions à OpenAI pour traitement. Ombrin n’envoie jamais votre nom, votre adresse e-mail ni les informations de votre compte avec votre audio — et la création d’un compte est facultative. OpenAI n’utilise pas ces données pour entraîner ses modèles et les supprime sous 30 jours. Vos notes sont stockées sur votre appareil et vous pouvez supprimer toutes vos données à tout moment dans les Réglages.</translation>
    </message>
    <message id="Select a note">
        <source></source>
        <translation>Sélectionnez une note</translation>
    </message>
    <message id="Choose a note from the list, or record something new.">
        <source></source>
        <translation>Choisissez une note dans la liste ou enregistrez-en une nouvelle.</translation>
    </message>
    <message id="Storage Problem">
        <source></source>
        <translation>Problème de stockage</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="How's Ombrin working for you?">
        <source></source>
        <translation>Comment trouvez-vous Ombrin ?</translation>
    </message>
    <message id="Loving it">
        <source></source>
        <translation>J’adore</translation>
    </message>
    <message id="Could be better">
        <source></source>
        <translation>Peut mieux faire</translation>
    </message>
    <message id="Record">
        <source></source>
        <translation>Enregistrer</translation>
    </message>
    <message id="Quick voice note">
        <source></source>
        <translation>Note vocale rapide</translation>
    </message>
    <message id="Live meeting">
        <source></source>
        <translation>Réunion en direct</translation>
    </message>
    <message id="Real-time transcript with speakers">
        <source></source>
        <translation>Transcription live par intervenant</translation>
    </message>
    <message id="Import">
        <source></source>
        <translation>Importer</translation>
    </message>
    <message id="Audio, video, podcasts &amp; links">
        <source></source>
        <translation>Audio, vidéo, podcasts et liens</translation>
    </message>
    <message id="Home">
        <source></source>
        <translation>Accueil</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>Réglages</translation>
    </message>
    <message id="Answer length">
        <source></source>
        <translation>Longueur de la réponse</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Copier</translation>
    </message>
    <message id="Share">
        <source></source>
        <translation>Partager</translation>
    </message>
    <message id="Conversation">
        <source></source>
        <translation>Conversation</translation>
    </message>
    <message id="Thinking...">
        <source></source>
        <translation>Réflexion...</translation>
    </message>
    <message id="How can I help you?">
        <source></source>
        <translation>Comment puis-je vous aider ?</translation>
    </message>
    <message id="Error">
        <source></source>
        <translation>Erreur</translation>
    </message>
    <message id="Something went wrong">
        <source></source>
        <translation>Un problème est survenu</translation>
    </message>
    <message id="Clear conversation?">
        <source></source>
        <translation>Effacer la conversation ?</translation>
    </message>
    <message id="This cannot be undone.">
        <source></source>
        <translation>Cette action est irréversible.</translation>
    </message>
    <message id="Translate To">
        <source></source>
        <translation>Traduire en</translation>
    </message>
    <message id="Auto-Detect Language">
        <source></source>
        <translation>Détecter la langue automatiquement</translation>
    </message>
    <message id="Preferred">
        <source></source>
        <translation>Préférées</translation>
    </message>
    <message id="All Languages">
        <source></source>
        <translation>Toutes les langues</translation>
    </message>
    <message id="Add to Ombrin">
        <source></source>
        <translation>Ajouter à Ombrin</translation>
    </message>
    <message id="Coming soon">
        <source></source>
        <translation>Bientôt disponible</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>Aujourd’hui</translation>
    </message>
    <message id="Yesterday">
        <source></source>
        <translation>Hier</translation>
    </message>
    <message id="All">
        <source></source>
        <translation>Toutes</translation>
    </message>
    <message id="Edit Folder">
        <source></source>
        <translation>Modifier le dossier</translation>
    </message>
    <message id="Delete Folder">
        <source></source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message id="e.g. Work Meetings">
        <source></source>
        <translation>ex. Réunions de travail</translation>
    </message>
    <message id="This video has no captions in your language. Choose one:">
        <source></source>
        <translation>Cette vidéo n’a pas de sous-titres dans votre langue. Choisissez-en une :</translation>
    </message>
    <message id="This video doesn't have captions we can use. Try another video.">
        <source></source>
        <translation>Cette vidéo n’a pas de sous-titres utilisables. Essayez une autre vidéo.</translation>
    </message>
    <message id="Ombrin is busy right now. Please try again in a moment.">
        <source></source>
        <translation>Ombrin est occupé pour le moment. Réessayez dans un instant.</translation>
    </message>
    <message id="This is taking longer than expected. Check your connection and try again.">
        <source></source>
        <translation>Cela prend plus de temps que prévu. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message id="Couldn't reach Ombrin. Check your connection and try again.">
        <source></source>
        <translation>Impossible de joindre Ombrin. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message id="Move to Folder">
        <source></source>
        <translation>Déplacer vers un dossier</translation>
    </message>
    <message id="All Notes">
        <source></source>
        <translation>Toutes les notes</translation>
    </message>
    <message id="New Folder">
        <source></source>
        <translation>Nouveau dossier</translation>
    </message>
    <message id="%1 · %2">
        <source></source>
        <translation>%1 · %2</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>Retour</translation>
    </message>
    <message id="Transcribing…">
        <source></source>
        <translation>Transcription…</translation>
    </message>
    <message id="Transcribing… about a minute">
        <source></source>
        <translation>Transcription… environ une minute</translation>
    </message>
    <message id="Transcribing… a few minutes">
        <source></source>
        <translation>Transcription… quelques minutes</translation>
    </message>
    <message id="Transcribing… this may take several minutes">
        <source></source>
        <translation>Transcription… cela peut prendre plusieurs minutes</translation>
    </message>
    <message id="· Taking longer than usual…">
        <source></source>
        <translation>· Plus long que d’habitude…</translation>
    </message>
    <message id="· %1">
        <source></source>
        <translation>· %1</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>Notes</translation>
    </message>
    <message id="Search notes &amp; transcripts">
        <source></source>
        <translation>Rechercher dans les notes et transcriptions</translation>
    </message>
    <message id="No recordings in this folder">
        <source></source>
        <translation>Aucun enregistrement dans ce dossier</translation>
    </message>
    <message id="Move recordings here, or record a new one.">
        <source></source>
        <translation>Déplacez des enregistrements ici ou enregistrez-en un nouveau.</translation>
    </message>
    <message id="No recordings yet">
        <source></source>
        <translation>Aucun enregistrement pour l’instant</translation>
    </message>
    <message id="Movies">
        <source></source>
        <translation>Vidéos</translation>
    </message>
    <message id="Audio">
        <source></source>
        <translation>Audio</translation>
    </message>
    <message id="Upload video">
        <source></source>
        <translation>Importer une vidéo</translation>
    </message>
    <message id="Upload audio">
        <source></source>
        <translation>Importer un audio</translation>
    </message>
    <message id="An unknown error occurred">
        <source></source>
        <translation>Une erreur inconnue est survenue</translation>
    </message>
    <message id="Rename Note">
        <source></source>
        <translation>Renommer la note</translation>
    </message>
    <message id="Enter a new name for this note">
        <source></source>
        <translation>Saisissez un nouveau nom pour cette note</translation>
    </message>
    <message id="Note title">
        <source></source>
        <translation>Titre de la note</translation>
    </message>
    <message id="Delete Folder?">
        <source></source>
        <translation>Supprimer le dossier ?</translation>
    </message>
    <message id="Notes in this folder will be moved to All Notes.">
        <source></source>
        <translation>Les notes de ce dossier seront déplacées vers Toutes les notes.</translation>
    </message>
    <message id="Rename">
        <source></source>
        <translation>Renommer</translation>
    </message>
    <message id="Share as">
        <source></source>
        <translation>Partager en</translation>
    </message>
    <message id="Copy Transcript">
        <source></source>
        <translation>Copier la transcription</translation>
    </message>
    <message id="Reconnecting…">
        <source></source>
        <translation>Reconnexion…</translation>
    </message>
    <message id="The connection dropped, so we're saving your meeting from the recording. Hang tight — nothing is lost.">
        <source></source>
        <translation>La connexion a été interrompue : nous enregistrons votre réunion à partir de l’enregistrement. Patientez — rien n’est perdu.</translation>
    </message>
    <message id="Discard">
        <source></source>
        <translation>Abandonner</translation>
    </message>
    <message id="Stop and save">
        <source></source>
        <translation>Arrêter et enregistrer</translation>
    </message>
    <message id="Listening…">
        <source></source>
        <translation>Écoute…</translation>
    </message>
    <message id="Start talking — the transcript will appear here, with each speaker labeled.">
        <source></source>
        <translation>Commencez à parler — la transcription apparaîtra ici, avec chaque intervenant identifié.</translation>
    </message>
    <message id="Couldn't start live transcription">
        <source></source>
        <translation>Impossible de démarrer la transcription en direct</translation>
    </message>
    <message id="Rename speaker">
        <source></source>
        <translation>Renommer l’intervenant</translation>
    </message>
    <message id="Name (e.g. Maya)">
        <source></source>
        <translation>Nom (ex. Maya)</translation>
    </message>
    <message id="This name is used everywhere in this note.">
        <source></source>
        <translation>Ce nom est utilisé partout dans cette note.</translation>
    </message>
    <message id="Meeting">
        <source></source>
        <translation>Réunion</translation>
    </message>
    <message id="Couldn't join the meeting">
        <source></source>
        <translation>Impossible de rejoindre la réunion</translation>
    </message>
    <message id="The transcript appears here once people start talking. Ombrin is visible in the participant list as “Ombrin Notetaker.”">
        <source></source>
        <translation>La transcription apparaît ici dès que les participants commencent à parler. Ombrin figure dans la liste des participants sous le nom « Ombrin Notetaker ».</translation>
    </message>
    <message id="Join">
        <source></source>
        <translation>Rejoindre</translation>
    </message>
    <message id="Connect Google Calendar">
        <source></source>
        <translation>Connecter Google Agenda</translation>
    </message>
    <message id="Join a meeting">
        <source></source>
        <translation>Rejoindre une réunion</translation>
    </message>
    <message id="FROM YOUR CALENDAR">
        <source></source>
        <translation>DE VOTRE AGENDA</translation>
    </message>
    <message id="Loading your meetings…">
        <source></source>
        <translation>Chargement de vos réunions…</translation>
    </message>
    <message id="No upcoming meetings with a video link in the next 7 days.">
        <source></source>
        <translation>Aucune réunion avec lien vidéo dans les 7 prochains jours.</translation>
    </message>
    <message id="Disconnect calendar">
        <source></source>
        <translation>Déconnecter l’agenda</translation>
    </message>
    <message id="OR PASTE A LINK">
        <source></source>
        <translation>OU COLLEZ UN LIEN</translation>
    </message>
    <message id="Join meeting">
        <source></source>
        <translation>Rejoindre la réunion</translation>
    </message>
    <message id="Ombrin joins as “Ombrin Notetaker” — everyone in the meeting can see it's there.">
        <source></source>
        <translation>Ombrin rejoint la réunion sous le nom « Ombrin Notetaker » — tous les participants peuvent le voir.</translation>
    </message>
    <message id="Automatic">
        <source></source>
        <translation>Automatique</translation>
    </message>
    <message id="Detect any language (recommended)">
        <source></source>
        <translation>Détecter toutes les langues (recommandé)</translation>
    </message>
    <message id="Meeting languages">
        <source></source>
        <translation>Langues de la réunion</translation>
    </message>
    <message id="Ombrin detects any language automatically — you don't need to know them in advance. Only if similar languages get mixed up (like Japanese and Chinese) does picking the ones you expect help keep them apart.">
        <source></source>
        <translation>Ombrin détecte automatiquement toutes les langues — inutile de les connaître à l’avance. Ce n’est que si des langues proches se mélangent (comme le japonais et le chinois) qu’il est utile de choisir celles que vous attendez pour les distinguer.</translation>
    </message>
    <message id="OR PICK SPECIFIC LANGUAGES">
        <source></source>
        <translation>OU CHOISISSEZ DES LANGUES PRÉCISES</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>Pause</translation>
    </message>
    <message id="Play">
        <source></source>
        <translation>Lire</translation>
    </message>
    <message id="Skip forward 15 seconds">
        <source></source>
        <translation>Avancer de 15 secondes</translation>
    </message>
    <message id="Skip back 15 seconds">
        <source></source>
        <translation>Reculer de 15 secondes</translation>
    </message>
    <message id="Regenerating…">
        <source></source>
        <translation>Régénération…</translation>
    </message>
    <message id="Generating summary…">
        <source></source>
        <translation>Génération du résumé…</translation>
    </message>
    <message id="Playback speed">
        <source></source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message id="Share or export">
        <source></source>
        <translation>Partager ou exporter</translation>
    </message>
    <message id="Actions">
        <source></source>
        <translation>Actions</translation>
    </message>
    <message id="Copy Summary">
        <source></source>
        <translation>Copier le résumé</translation>
    </message>
    <message id="Copy Translation">
        <source></source>
        <translation>Copier la traduction</translation>
    </message>
    <message id="Delete Note">
        <source></source>
        <translation>Supprimer la note</translation>
    </message>
    <message id="Tools">
        <source></source>
        <translation>Outils</translation>
    </message>
    <message id="It is safe to leave. We'll notify you when it's ready.">
        <source></source>
        <translation>Vous pouvez quitter cet écran. Nous vous préviendrons quand ce sera prêt.</translation>
    </message>
    <message id="Transcription failed">
        <source></source>
        <translation>Échec de la transcription</translation>
    </message>
    <message id="Your audio is saved.">
        <source></source>
        <translation>Votre audio est enregistré.</translation>
    </message>
    <message id="Try Again">
        <source></source>
        <translation>Réessayer</translation>
    </message>
    <message id="Length">
        <source></source>
        <translation>Longueur</translation>
    </message>
    <message id="Regenerate">
        <source></source>
        <translation>Régénérer</translation>
    </message>
    <message id="Preparing your summary…">
        <source></source>
        <translation>Préparation de votre résumé…</translation>
    </message>
    <message id="No summary yet">
        <source></source>
        <translation>Pas encore de résumé</translation>
    </message>
    <message id="Generate an AI summary of this note.">
        <source></source>
        <translation>Générez un résumé de cette note par l’IA.</translation>
    </message>
    <message id="Generate Summary">
        <source></source>
        <translation>Générer le résumé</translation>
    </message>
    <message id="Translate">
        <source></source>
        <translation>Traduire</translation>
    </message>
    <message id="Transcript">
        <source></source>
        <translation>Transcription</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>Terminé</translation>
    </message>
    <message id="Ask AI about this transcript…">
        <source></source>
        <translation>Interrogez l’IA sur cette transcription…</translation>
    </message>
    <message id="Ask AI about this transcript">
        <source></source>
        <translation>Interroger l’IA sur cette transcription</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Continuer</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>Passer</translation>
    </message>
    <message id="now">
        <source></source>
        <translation>maintenant</translation>
    </message>
    <message id="Your note is ready — “Launch Planning”">
        <source></source>
        <translation>Votre note est prête — « Planification du lancement »</translation>
    </message>
    <message id="Enable notifications">
        <source></source>
        <translation>Activer les notifications</translation>
    </message>
    <message id="Not now">
        <source></source>
        <translation>Plus tard</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>Système</translation>
    </message>
    <message id="Languages">
        <source></source>
        <translation>Langues</translation>
    </message>
    <message id="Get help">
        <source></source>
        <translation>Obtenir de l’aide</translation>
    </message>
    <message id="Include your Device ID when contacting support — it helps us find your data without any personal info.">
        <source></source>
        <translation>Indiquez votre identifiant d’appareil lorsque vous contactez l’assistance — il nous aide à retrouver vos données sans aucune information personnelle.</translation>
    </message>
    <message id="Contact support">
        <source></source>
        <translation>Contacter l’assistance</translation>
    </message>
    <message id="Device ID">
        <source></source>
        <translation>Identifiant de l’appareil</translation>
    </message>
    <message id="Legal">
        <source></source>
        <translation>Mentions légales</translation>
    </message>
    <message id="Terms of Service">
        <source></source>
        <translation>Conditions d’utilisation du service</translation>
    </message>
    <message id="Quality">
        <source></source>
        <translation>Qualité</translation>
    </message>
    <message id="Behavior">
        <source></source>
        <translation>Comportement</translation>
    </message>
    <message id="Haptic Feedback">
        <source></source>
        <translation>Retour haptique</translation>
    </message>
    <message id="Vibrate on record start/stop">
        <source></source>
        <translation>Vibrer au début et à la fin de l’enregistrement</translation>
    </message>
    <message id="Delete Everything">
        <source></source>
        <translation>Tout supprimer</translation>
    </message>
    <message id="Share Ombrin">
        <source></source>
        <translation>Partager Ombrin</translation>
    </message>
    <message id="Rate Ombrin">
        <source></source>
        <translation>Noter Ombrin</translation>
    </message>
    <message id="Preferences">
        <source></source>
        <translation>Préférences</translation>
    </message>
    <message id="Theme">
        <source></source>
        <translation>Thème</translation>
    </message>
    <message id="App Language">
        <source></source>
        <translation>Langue de l’application</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>Langue</translation>
    </message>
    <message id="Summary language">
        <source></source>
        <translation>Langue du résumé</translation>
    </message>
    <message id="Data">
        <source></source>
        <translation>Données</translation>
    </message>
    <message id="Recording">
        <source></source>
        <translation>Enregistrement</translation>
    </message>
    <message id="Storage">
        <source></source>
        <translation>Stockage</translation>
    </message>
    <message id="Support">
        <source></source>
        <translation>Assistance</translation>
    </message>
    <message id="Share feedback">
        <source></source>
        <translation>Donner votre avis</translation>
    </message>
    <message id="Report a bug">
        <source></source>
        <translation>Signaler un bug</translation>
    </message>
    <message id="Help Center">
        <source></source>
        <translation>Centre d’aide</translation>
    </message>
    <message id="Account">
        <source></source>
        <translation>Compte</translation>
    </message>
    <message id="Permanently removes all your notes, transcripts, and usage history from this device and our servers. This cannot be undone. Your Device ID for support requests is in Help Center.">
        <source></source>
        <translation>Supprime définitivement toutes vos notes, transcriptions et votre historique d’utilisation de cet appareil et de nos serveurs. Cette action est irréversible. Votre identifiant d’appareil pour les demandes d’assistance se trouve dans le Centre d’aide.</translation>
    </message>
    <message id="Delete All My Data">
        <source></source>
        <translation>Supprimer toutes mes données</translation>
    </message>
    <message id="Back up &amp; sync notes">
        <source></source>
        <translation>Sauvegarder et synchroniser les notes</translation>
    </message>
    <message id="Transcripts and summaries only — audio stays on this device">
        <source></source>
        <translation>Transcriptions et résumés uniquement — l’audio reste sur cet appareil</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>Synchronisation…</translation>
    </message>
    <message id="Sync Now">
        <source></source>
        <translation>Synchroniser maintenant</translation>
    </message>
    <message id="Sign out of Ombrin?">
        <source></source>
        <translation>Se déconnecter d’Ombrin ?</translation>
    </message>
    <message id="Your notes stay on this device. This device continues as a guest.">
        <source></source>
        <translation>Vos notes restent sur cet appareil. Cet appareil continue en tant qu’invité.</translation>
    </message>
    <message id="Sign Out">
        <source></source>
        <translation>Se déconnecter</translation>
    </message>
    <message id="Delete all your data?">
        <source></source>
        <translation>Supprimer toutes vos données ?</translation>
    </message>
    <message id="This will permanently delete:&#xA;&#xA;• All your notes and transcripts on this device&#xA;• Your anonymous account and usage history on our servers&#xA;&#xA;This cannot be undone.">
        <source></source>
        <translation>Seront définitivement supprimés :

• Toutes vos notes et transcriptions sur cet appareil
• Votre compte anonyme et votre historique d’utilisation sur nos serveurs

Cette action est irréversible.</translation>
    </message>
    <message id="Data Deleted">
        <source></source>
        <translation>Données supprimées</translation>
    </message>
    <message id="Could Not Delete">
        <source></source>
        <translation>Suppression impossible</translation>
    </message>
    <message id="Link Copied">
        <source></source>
        <translation>Lien copié</translation>
    </message>
    <message id="The Ombrin web address is on the clipboard. Paste it anywhere to share it.">
        <source></source>
        <translation>L’adresse web d’Ombrin est dans le presse-papiers. Collez-la où vous voulez pour la partager.</translation>
    </message>
    <message id="The language your AI summaries are written in. “Match recording” uses whatever language was spoken or imported — pick a specific language to always get summaries in it.">
        <source></source>
        <translation>La langue dans laquelle vos résumés d’IA sont rédigés. « Comme l’enregistrement » utilise la langue parlée ou importée — choisissez une langue précise pour toujours obtenir vos résumés dans celle-ci.</translation>
    </message>
    <message id="Sync Theme">
        <source></source>
        <translation>Synchroniser le thème</translation>
    </message>
    <message id="Sync your theme across devices">
        <source></source>
        <translation>Synchronisez votre thème sur tous vos appareils</translation>
    </message>
    <message id="Dark Mode">
        <source></source>
        <translation>Mode sombre</translation>
    </message>
    <message id="Use a dark appearance for Ombrin">
        <source></source>
        <translation>Utiliser une apparence sombre pour Ombrin</translation>
    </message>
    <message id="Search languages">
        <source></source>
        <translation>Rechercher une langue</translation>
    </message>
    <message id="Share AI Result">
        <source></source>
        <translation>Partager le résultat de l’IA</translation>
    </message>
    <message id="Generating Word file…">
        <source></source>
        <translation>Génération du fichier Word…</translation>
    </message>
    <message id="Export Failed">
        <source></source>
        <translation>Échec de l’exportation</translation>
    </message>
    <message id="Save As…">
        <source></source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message id="Open With Default App">
        <source></source>
        <translation>Ouvrir avec l’application par défaut</translation>
    </message>
    <message id="%n messages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n message</numerusform>
            <numerusform>%n messages</numerusform>
        </translation>
    </message>
    <message id="%n notes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n note</numerusform>
            <numerusform>%n notes</numerusform>
        </translation>
    </message>
    <message id="Favorites">
        <source></source>
        <translation>Favoris</translation>
    </message>
    <message id="Summary">
        <source></source>
        <translation>Résumé</translation>
    </message>
    <message id="Rewrite">
        <source></source>
        <translation>Réécrire</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>Demander</translation>
    </message>
    <message id="Custom">
        <source></source>
        <translation>Personnalisés</translation>
    </message>
    <message id="Click + to add instructions">
        <source></source>
        <translation>Cliquez sur + pour ajouter des instructions</translation>
    </message>
    <message id="Professional">
        <source></source>
        <translation>Professionnel</translation>
    </message>
    <message id="Polished and work-ready">
        <source></source>
        <translation>Soigné et prêt pour le travail</translation>
    </message>
    <message id="Casual">
        <source></source>
        <translation>Décontracté</translation>
    </message>
    <message id="Relaxed and conversational">
        <source></source>
        <translation>Détendu et conversationnel</translation>
    </message>
    <message id="Concise">
        <source></source>
        <translation>Concis</translation>
    </message>
    <message id="Brief, no fluff">
        <source></source>
        <translation>Bref, sans fioritures</translation>
    </message>
    <message id="Descriptive">
        <source></source>
        <translation>Descriptif</translation>
    </message>
    <message id="Rich and detailed">
        <source></source>
        <translation>Riche et détaillé</translation>
    </message>
    <message id="Technical">
        <source></source>
        <translation>Technique</translation>
    </message>
    <message id="Precise and domain-accurate">
        <source></source>
        <translation>Précis et rigoureux</translation>
    </message>
    <message id="Formal email">
        <source></source>
        <translation>E-mail formel</translation>
    </message>
    <message id="Email-ready and formal">
        <source></source>
        <translation>Formel et prêt à envoyer</translation>
    </message>
    <message id="Academic">
        <source></source>
        <translation>Académique</translation>
    </message>
    <message id="Scholarly and structured">
        <source></source>
        <translation>Savant et structuré</translation>
    </message>
    <message id="Journal">
        <source></source>
        <translation>Journal</translation>
    </message>
    <message id="Reflective, first-person">
        <source></source>
        <translation>Introspectif, à la première personne</translation>
    </message>
    <message id="Social post">
        <source></source>
        <translation>Publication sociale</translation>
    </message>
    <message id="Punchy and shareable">
        <source></source>
        <translation>Percutant et facile à partager</translation>
    </message>
    <message id="Formal and precise">
        <source></source>
        <translation>Formel et précis</translation>
    </message>
    <message id="Medical">
        <source></source>
        <translation>Médical</translation>
    </message>
    <message id="Clinical and precise">
        <source></source>
        <translation>Clinique et précis</translation>
    </message>
    <message id="Quick summary">
        <source></source>
        <translation>Résumé rapide</translation>
    </message>
    <message id="A few tight sentences">
        <source></source>
        <translation>Quelques phrases concises</translation>
    </message>
    <message id="Detailed">
        <source></source>
        <translation>Détaillé</translation>
    </message>
    <message id="Full breakdown by topic">
        <source></source>
        <translation>Analyse complète par sujet</translation>
    </message>
    <message id="Bullet points">
        <source></source>
        <translation>Puces</translation>
    </message>
    <message id="Key points as a list">
        <source></source>
        <translation>Points clés sous forme de liste</translation>
    </message>
    <message id="Meeting minutes">
        <source></source>
        <translation>Compte rendu de réunion</translation>
    </message>
    <message id="Ready-to-send follow-up">
        <source></source>
        <translation>Suivi prêt à envoyer</translation>
    </message>
    <message id="Action items">
        <source></source>
        <translation>Actions à mener</translation>
    </message>
    <message id="Tasks and commitments">
        <source></source>
        <translation>Tâches et engagements</translation>
    </message>
    <message id="Rephrase">
        <source></source>
        <translation>Reformuler</translation>
    </message>
    <message id="Same meaning, fresh wording">
        <source></source>
        <translation>Même sens, nouvelle formulation</translation>
    </message>
    <message id="Add structure">
        <source></source>
        <translation>Structurer</translation>
    </message>
    <message id="Headings and sections">
        <source></source>
        <translation>Titres et sections</translation>
    </message>
    <message id="Professional tone">
        <source></source>
        <translation>Ton professionnel</translation>
    </message>
    <message id="Polished and formal">
        <source></source>
        <translation>Soigné et formel</translation>
    </message>
    <message id="Fix grammar">
        <source></source>
        <translation>Corriger la grammaire</translation>
    </message>
    <message id="Clean up errors only">
        <source></source>
        <translation>Corriger uniquement les erreurs</translation>
    </message>
    <message id="Simplify">
        <source></source>
        <translation>Simplifier</translation>
    </message>
    <message id="Plainer, easier to read">
        <source></source>
        <translation>Plus simple, plus facile à lire</translation>
    </message>
    <message id="e.g. Weekly Recap">
        <source></source>
        <translation>ex. Bilan hebdomadaire</translation>
    </message>
    <message id="NAME">
        <source></source>
        <translation>NOM</translation>
    </message>
    <message id="What this tool does">
        <source></source>
        <translation>Ce que fait cet outil</translation>
    </message>
    <message id="DESCRIPTION (OPTIONAL)">
        <source></source>
        <translation>DESCRIPTION (FACULTATIF)</translation>
    </message>
    <message id="ADD INSTRUCTIONS">
        <source></source>
        <translation>AJOUTER DES INSTRUCTIONS</translation>
    </message>
    <message id="WRITING STYLE (OPTIONAL)">
        <source></source>
        <translation>STYLE D’ÉCRITURE (FACULTATIF)</translation>
    </message>
    <message id="Match recording">
        <source></source>
        <translation>Comme l’enregistrement</translation>
    </message>
    <message id="Shortest">
        <source></source>
        <translation>Très courte</translation>
    </message>
    <message id="Short">
        <source></source>
        <translation>Courte</translation>
    </message>
    <message id="Medium">
        <source></source>
        <translation>Moyenne</translation>
    </message>
    <message id="Long">
        <source></source>
        <translation>Longue</translation>
    </message>
    <message id="Longest">
        <source></source>
        <translation>Très longue</translation>
    </message>
    <message id="Capture live audio now">
        <source></source>
        <translation>Capturer l’audio en direct</translation>
    </message>
    <message id="Live transcript with speakers">
        <source></source>
        <translation>Transcription en direct avec les intervenants</translation>
    </message>
    <message id="Voice memos, meetings, m4a, mp3…">
        <source></source>
        <translation>Mémos vocaux, réunions, m4a, mp3…</translation>
    </message>
    <message id="We'll pull the audio track out">
        <source></source>
        <translation>Nous extrairons la piste audio</translation>
    </message>
    <message id="Import podcast">
        <source></source>
        <translation>Importer un podcast</translation>
    </message>
    <message id="Search any show &amp; episode">
        <source></source>
        <translation>Recherchez une émission ou un épisode</translation>
    </message>
    <message id="Video link">
        <source></source>
        <translation>Lien vidéo</translation>
    </message>
    <message id="Paste a URL, get the transcript">
        <source></source>
        <translation>Collez une URL, obtenez la transcription</translation>
    </message>
    <message id="ICON">
        <source></source>
        <translation>ICÔNE</translation>
    </message>
    <message id="COLOR">
        <source></source>
        <translation>COULEUR</translation>
    </message>
    <message id="Import from Video">
        <source></source>
        <translation>Importer depuis une vidéo</translation>
    </message>
    <message id="Import from Podcast">
        <source></source>
        <translation>Importer depuis un podcast</translation>
    </message>
    <message id="Paste a video link. We'll pull its captions and turn them into a note — the video needs to have captions.">
        <source></source>
        <translation>Collez un lien vidéo. Nous récupérerons ses sous-titres pour en faire une note — la vidéo doit avoir des sous-titres.</translation>
    </message>
    <message id="Paste an Apple Podcasts episode link or an RSS feed URL. We'll transcribe it in the background — the note appears now and fills in when it's ready.">
        <source></source>
        <translation>Collez le lien d’un épisode Apple Podcasts ou l’URL d’un flux RSS. Nous le transcrirons en arrière-plan — la note apparaît tout de suite et se complète quand elle est prête.</translation>
    </message>
    <message id="VIDEO LINK">
        <source></source>
        <translation>LIEN VIDÉO</translation>
    </message>
    <message id="PODCAST URL">
        <source></source>
        <translation>URL DU PODCAST</translation>
    </message>
    <message id="Too many imports right now. Please try again in a moment.">
        <source></source>
        <translation>Trop d’importations en cours. Réessayez dans un instant.</translation>
    </message>
    <message id="We couldn't find that video. Check the link and try again.">
        <source></source>
        <translation>Vidéo introuvable. Vérifiez le lien et réessayez.</translation>
    </message>
    <message id="Something went wrong. Please try again in a moment.">
        <source></source>
        <translation>Un problème est survenu. Réessayez dans un instant.</translation>
    </message>
    <message id="Importing…">
        <source></source>
        <translation>Importation…</translation>
    </message>
    <message id="Submitting…">
        <source></source>
        <translation>Envoi…</translation>
    </message>
    <message id="Edit title">
        <source></source>
        <translation>Modifier le titre</translation>
    </message>
    <message id="Move">
        <source></source>
        <translation>Déplacer</translation>
    </message>
    <message id="More">
        <source></source>
        <translation>Plus</translation>
    </message>
    <message id="Transcription failed — click to retry">
        <source></source>
        <translation>Échec de la transcription — cliquez pour réessayer</translation>
    </message>
    <message id="Click the record button, or import audio or video above.">
        <source></source>
        <translation>Cliquez sur le bouton d’enregistrement ou importez un audio ou une vidéo ci-dessus.</translation>
    </message>
    <message id="RECOVERING">
        <source></source>
        <translation>RÉCUPÉRATION</translation>
    </message>
    <message id="CONNECTING">
        <source></source>
        <translation>CONNEXION</translation>
    </message>
    <message id="PAUSED">
        <source></source>
        <translation>EN PAUSE</translation>
    </message>
    <message id="RECORDING">
        <source></source>
        <translation>ENREGISTREMENT</translation>
    </message>
    <message id="Saving…">
        <source></source>
        <translation>Enregistrement…</translation>
    </message>
    <message id="Joining the meeting…">
        <source></source>
        <translation>Connexion à la réunion…</translation>
    </message>
    <message id="Waiting to be let in…">
        <source></source>
        <translation>En attente d’admission…</translation>
    </message>
    <message id="In the meeting — taking notes">
        <source></source>
        <translation>Dans la réunion — prise de notes</translation>
    </message>
    <message id="Meeting ended">
        <source></source>
        <translation>Réunion terminée</translation>
    </message>
    <message id="Couldn't join">
        <source></source>
        <translation>Connexion impossible</translation>
    </message>
    <message id="Save &amp; close">
        <source></source>
        <translation>Enregistrer et fermer</translation>
    </message>
    <message id="Leave &amp; save">
        <source></source>
        <translation>Quitter et enregistrer</translation>
    </message>
    <message id="See your upcoming meetings here and join with one click.">
        <source></source>
        <translation>Retrouvez ici vos prochaines réunions et rejoignez-les en un clic.</translation>
    </message>
    <message id="AI Chat">
        <source></source>
        <translation>Discussion IA</translation>
    </message>
    <message id="Paragraph">
        <source></source>
        <translation>Paragraphe</translation>
    </message>
    <message id="Bullets">
        <source></source>
        <translation>Puces</translation>
    </message>
    <message id="Quick sync — where are we on the launch?">
        <source></source>
        <translation>Point rapide — où en est le lancement ?</translation>
    </message>
    <message id="Design's done. Shipping the build tonight.">
        <source></source>
        <translation>Le design est terminé. On livre la version ce soir.</translation>
    </message>
    <message id="I'll take the release notes.">
        <source></source>
        <translation>Je m’occupe des notes de version.</translation>
    </message>
    <message id="Launch Planning — Sprint 12">
        <source></source>
        <translation>Planification du lancement — Sprint 12</translation>
    </message>
    <message id="confirm launch date with the team">
        <source></source>
        <translation>confirmer la date de lancement avec l’équipe</translation>
    </message>
    <message id="ship tonight's build to TestFlight">
        <source></source>
        <translation>publier la version de ce soir sur TestFlight</translation>
    </message>
    <message id="draft release notes by Friday">
        <source></source>
        <translation>rédiger les notes de version d’ici vendredi</translation>
    </message>
    <message id="book the launch retro for Tuesday">
        <source></source>
        <translation>planifier la rétro du lancement pour mardi</translation>
    </message>
    <message id="share the pricing update with sales">
        <source></source>
        <translation>partager la mise à jour des tarifs avec les ventes</translation>
    </message>
    <message id="Summary, action items, and a chat-able transcript — from recordings, podcasts, files, or links. In 70+ languages.">
        <source></source>
        <translation>Résumé, actions à mener et transcription avec laquelle discuter — à partir d’enregistrements, de podcasts, de fichiers ou de liens. Dans plus de 70 langues.</translation>
    </message>
    <message id="App Store search">
        <source></source>
        <translation>Recherche dans une boutique d’applications</translation>
    </message>
    <message id="Friend or colleague">
        <source></source>
        <translation>Un ami ou un collègue</translation>
    </message>
    <message id="Google / web search">
        <source></source>
        <translation>Google / recherche web</translation>
    </message>
    <message id="Podcast or newsletter">
        <source></source>
        <translation>Podcast ou newsletter</translation>
    </message>
    <message id="Somewhere else">
        <source></source>
        <translation>Ailleurs</translation>
    </message>
    <message id="Meetings &amp; work">
        <source></source>
        <translation>Réunions et travail</translation>
    </message>
    <message id="Lectures &amp; study">
        <source></source>
        <translation>Cours et études</translation>
    </message>
    <message id="Interviews">
        <source></source>
        <translation>Entretiens</translation>
    </message>
    <message id="Podcasts">
        <source></source>
        <translation>Podcasts</translation>
    </message>
    <message id="Ideas &amp; voice memos">
        <source></source>
        <translation>Idées et mémos vocaux</translation>
    </message>
    <message id="Content creation">
        <source></source>
        <translation>Création de contenu</translation>
    </message>
    <message id="Journaling &amp; personal">
        <source></source>
        <translation>Journal et usage personnel</translation>
    </message>
    <message id="Something else">
        <source></source>
        <translation>Autre chose</translation>
    </message>
    <message id="This helps us make Ombrin better for you.">
        <source></source>
        <translation>Cela nous aide à améliorer Ombrin pour vous.</translation>
    </message>
    <message id="Transcription keeps working after you leave the app. One quiet ping when your note is done — no marketing, ever.">
        <source></source>
        <translation>La transcription continue après que vous quittez l’application. Une notification discrète quand votre note est prête — jamais de publicité.</translation>
    </message>
    <message id="Sign in">
        <source></source>
        <translation>Se connecter</translation>
    </message>
    <message id="Waiting for the browser…">
        <source></source>
        <translation>En attente du navigateur…</translation>
    </message>
    <message id="You're signed in. You can close this tab and return to Ombrin.">
        <source></source>
        <translation>Vous êtes connecté. Vous pouvez fermer cet onglet et revenir à Ombrin.</translation>
    </message>
    <message id="This sign-in link doesn't belong to a running sign-in.">
        <source></source>
        <translation>Ce lien de connexion ne correspond à aucune connexion en cours.</translation>
    </message>
    <message id="It is safe to leave. We'll notify you when processing is complete (%1).">
        <source></source>
        <translation>Vous pouvez quitter cet écran. Nous vous préviendrons à la fin du traitement (%1).</translation>
    </message>
    <message id="Leave — keep processing in the background">
        <source></source>
        <translation>Quitter — poursuivre le traitement en arrière-plan</translation>
    </message>
    <message id="All done!">
        <source></source>
        <translation>Terminé !</translation>
    </message>
    <message id="Your summary and transcript are ready!">
        <source></source>
        <translation>Votre résumé et votre transcription sont prêts !</translation>
    </message>
    <message id="Listening — your transcript will appear here when you finish">
        <source></source>
        <translation>Écoute — votre transcription apparaîtra ici quand vous aurez terminé</translation>
    </message>
    <message id="New Note">
        <source></source>
        <translation>Nouvelle note</translation>
    </message>
    <message id="Paused">
        <source></source>
        <translation>En pause</translation>
    </message>
    <message id="Click the mic to start recording">
        <source></source>
        <translation>Cliquez sur le micro pour commencer l’enregistrement</translation>
    </message>
    <message id="Resume">
        <source></source>
        <translation>Reprendre</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Arrêter</translation>
    </message>
    <message id="Microphone lost">
        <source></source>
        <translation>Micro perdu</translation>
    </message>
    <message id="Save Recording">
        <source></source>
        <translation>Enregistrer l’enregistrement</translation>
    </message>
    <message id="Not Now">
        <source></source>
        <translation>Plus tard</translation>
    </message>
    <message id="Recording stopped">
        <source></source>
        <translation>Enregistrement arrêté</translation>
    </message>
    <message id="Recording reached the 30-minute limit and is now processing.">
        <source></source>
        <translation>L’enregistrement a atteint la limite de 30 minutes et il est en cours de traitement.</translation>
    </message>
    <message id="Follow the system's language">
        <source></source>
        <translation>Suivre la langue du système</translation>
    </message>
    <message id="Choose the language Ombrin's screens appear in. This is separate from your system's language and from the transcription language.">
        <source></source>
        <translation>Choisissez la langue des écrans d’Ombrin. Elle est indépendante de la langue du système et de la langue de transcription.</translation>
    </message>
    <message id="Help us make Ombrin better">
        <source></source>
        <translation>Aidez-nous à améliorer Ombrin</translation>
    </message>
    <message id="We take your experience seriously and read every message. Whatever would make Ombrin work better for you - an idea, a frustration, a wish - we want to hear it.">
        <source></source>
        <translation>Votre expérience compte pour nous et nous lisons chaque message. Tout ce qui rendrait Ombrin plus utile pour vous — une idée, une frustration, un souhait —, nous voulons le savoir.</translation>
    </message>
    <message id="Your feedback">
        <source></source>
        <translation>Votre avis</translation>
    </message>
    <message id="Tell us in your own words - the more specific, the more it helps.">
        <source></source>
        <translation>Dites-le-nous avec vos mots — plus c’est précis, plus cela nous aide.</translation>
    </message>
    <message id="Send feedback">
        <source></source>
        <translation>Envoyer votre avis</translation>
    </message>
    <message id="Your app version and device info are attached automatically - no personal data.">
        <source></source>
        <translation>La version de l’application et les informations sur l’appareil sont jointes automatiquement — aucune donnée personnelle.</translation>
    </message>
    <message id="Thanks - we got it">
        <source></source>
        <translation>Merci, c’est bien reçu</translation>
    </message>
    <message id="We read every message. Your feedback shapes what we build next.">
        <source></source>
        <translation>Nous lisons chaque message. Votre avis oriente nos prochaines évolutions.</translation>
    </message>
    <message id="What went wrong?">
        <source></source>
        <translation>Qu’est-ce qui n’a pas fonctionné ?</translation>
    </message>
    <message id="Pick what best describes it — or choose “Something else” and tell us in your own words.">
        <source></source>
        <translation>Choisissez ce qui le décrit le mieux — ou choisissez « Autre chose » et expliquez-le avec vos mots.</translation>
    </message>
    <message id="Details (optional)">
        <source></source>
        <translation>Détails (facultatif)</translation>
    </message>
    <message id="Describe what happened — and the steps to reproduce it, if you can.">
        <source></source>
        <translation>Décrivez ce qui s’est passé — et, si possible, les étapes pour le reproduire.</translation>
    </message>
    <message id="Send report">
        <source></source>
        <translation>Envoyer le rapport</translation>
    </message>
    <message id="Your app version and device info are attached automatically to help us debug — no personal data.">
        <source></source>
        <translation>La version de l’application et les informations sur l’appareil sont jointes automatiquement pour nous aider au débogage — aucune donnée personnelle.</translation>
    </message>
    <message id="Thanks — we got it">
        <source></source>
        <translation>Merci, c’est bien reçu</translation>
    </message>
    <message id="We read every report. If we need more detail, we'll reach out.">
        <source></source>
        <translation>Nous lisons chaque rapport. Si nous avons besoin de précisions, nous vous contacterons.</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>Détails</translation>
    </message>
    <message id="Smaller files, good for voice memos">
        <source></source>
        <translation>Fichiers plus légers, adaptés aux mémos vocaux</translation>
    </message>
    <message id="Balanced quality &amp; size (recommended)">
        <source></source>
        <translation>Bon équilibre qualité/taille (recommandé)</translation>
    </message>
    <message id="Best quality, larger files">
        <source></source>
        <translation>Meilleure qualité, fichiers plus lourds</translation>
    </message>
    <message id="Your data has been deleted. The app will restart fresh.">
        <source></source>
        <translation>Vos données ont été supprimées. L’application va redémarrer à zéro.</translation>
    </message>
    <message id="Your data has been deleted from this device. Our servers did not accept this device's session, so the deletion there could not be confirmed. The app will restart fresh.">
        <source></source>
        <translation>Vos données ont été supprimées de cet appareil. Nos serveurs n’ont pas accepté la session de cet appareil, la suppression de leur côté n’a donc pas pu être confirmée. L’application va redémarrer à zéro.</translation>
    </message>
    <message id="Your data has been deleted from this device. This device had no session with our servers, so nothing could be deleted there. The app will restart fresh.">
        <source></source>
        <translation>Vos données ont été supprimées de cet appareil. Cet appareil n’avait pas de session sur nos serveurs, rien n’a donc pu y être supprimé. L’application va redémarrer à zéro.</translation>
    </message>
    <message id="High">
        <source></source>
        <translation>Haute</translation>
    </message>
    <message id="Auto-detect">
        <source></source>
        <translation>Détection automatique</translation>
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
        <translation>Bienvenue</translation>
    </message>
    <message id="Click to sign in or create account">
        <source></source>
        <translation>Cliquez pour vous connecter ou créer un compte</translation>
    </message>
    <message id="AI Result">
        <source></source>
        <translation>Résultat de l’IA</translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>Texte</translation>
    </message>
    <message id="Plain text (.txt)">
        <source></source>
        <translation>Texte brut (.txt)</translation>
    </message>
    <message id="PDF">
        <source></source>
        <translation>PDF</translation>
    </message>
    <message id="PDF document (.pdf)">
        <source></source>
        <translation>Document PDF (.pdf)</translation>
    </message>
    <message id="Word">
        <source></source>
        <translation>Word</translation>
    </message>
    <message id="Word document (.docx)">
        <source></source>
        <translation>Document Word (.docx)</translation>
    </message>
    <message id="Copy to clipboard">
        <source></source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message id="Share Audio">
        <source></source>
        <translation>Partager l’audio</translation>
    </message>
    <message id="Original recording (.m4a)">
        <source></source>
        <translation>Enregistrement original (.m4a)</translation>
    </message>
    <message id="Quick Actions">
        <source></source>
        <translation>Actions rapides</translation>
    </message>
    <message id="Enter the 6-digit code we sent to %1. It's valid for 10 minutes.">
        <source></source>
        <translation>Saisissez le code à 6 chiffres envoyé à %1. Il est valable 10 minutes.</translation>
    </message>
    <message id="New folder">
        <source></source>
        <translation>Nouveau dossier</translation>
    </message>
    <message id="Folders">
        <source></source>
        <translation>Dossiers</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>Rechercher</translation>
    </message>
    <message id="Clear search">
        <source></source>
        <translation>Effacer la recherche</translation>
    </message>
    <message id="Close search">
        <source></source>
        <translation>Fermer la recherche</translation>
    </message>
    <message id="The recording, its transcript and its summary will be deleted. This can't be undone.">
        <source></source>
        <translation>L’enregistrement, sa transcription et son résumé seront supprimés. Cette action est irréversible.</translation>
    </message>
    <message id="Couldn’t Save">
        <source></source>
        <translation>Enregistrement impossible</translation>
    </message>
    <message id="“%1” could not be saved: %2">
        <source></source>
        <translation>Impossible d’enregistrer « %1 » : %2</translation>
    </message>
    <message id="Couldn’t Open">
        <source></source>
        <translation>Ouverture impossible</translation>
    </message>
    <message id="No application could open “%1”.">
        <source></source>
        <translation>Aucune application n’a pu ouvrir « %1 ».</translation>
    </message>
    <message id="This note is still being transcribed. AI tools can run once its transcript is ready.">
        <source></source>
        <translation>Cette note est encore en cours de transcription. Les outils d’IA pourront s’en servir dès que sa transcription sera prête.</translation>
    </message>
    <message id="The transcription of this note failed, so AI tools have no transcript to work on. Try Again first.">
        <source></source>
        <translation>La transcription de cette note a échoué : les outils d’IA n’ont donc aucune transcription sur laquelle travailler. Cliquez d’abord sur Réessayer.</translation>
    </message>
    <message id="Back to AI Tools">
        <source></source>
        <translation>Retour aux outils d’IA</translation>
    </message>
    <message id="AI">
        <source></source>
        <translation>IA</translation>
    </message>
    <message id="MICROPHONE LOST">
        <source></source>
        <translation>MICRO PERDU</translation>
    </message>
    <message id="READY">
        <source></source>
        <translation>PRÊT</translation>
    </message>
    <message id="End the meeting?">
        <source></source>
        <translation>Terminer la réunion ?</translation>
    </message>
    <message id="Closing Ombrin ends the meeting in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Fermer Ombrin met fin à la réunion en cours. Enregistrer ce qui a été capté, ou le supprimer ?</translation>
    </message>
    <message id="Save and Close">
        <source></source>
        <translation>Enregistrer et fermer</translation>
    </message>
    <message id="Your note is ready.">
        <source></source>
        <translation>Votre note est prête.</translation>
    </message>
    <message id="“%1” is ready.">
        <source></source>
        <translation>« %1 » est prête.</translation>
    </message>
    <message id="Transcript ready">
        <source></source>
        <translation>Transcription prête</translation>
    </message>
    <message id="Quick Record">
        <source></source>
        <translation>Enregistrement rapide</translation>
    </message>
    <message id="Click to instantly start recording a voice note.">
        <source></source>
        <translation>Cliquez pour enregistrer aussitôt une note vocale.</translation>
    </message>
    <message id="Latest note">
        <source></source>
        <translation>Dernière note</translation>
    </message>
    <message id="No notes yet.&#xA;Tap record to start!">
        <source></source>
        <translation>Pas encore de notes.
Touchez Enregistrer pour commencer !</translation>
    </message>
    <message id="Click to">
        <source></source>
        <translation>Cliquez pour</translation>
    </message>
    <message id="New Folder…">
        <source></source>
        <translation>Nouveau dossier…</translation>
    </message>
    <message id="By continuing, you agree to our %1Terms of Use%2 and %3Privacy Policy%4.">
        <source></source>
        <translation>En continuant, vous acceptez nos %1Conditions d’utilisation%2 et notre %3Politique de confidentialité%4.</translation>
    </message>
    <message id="Where did you&#xA;hear about Ombrin?">
        <source></source>
        <translation>Comment avez-vous
connu Ombrin ?</translation>
    </message>
    <message id="What will you&#xA;use Ombrin for?">
        <source></source>
        <translation>À quoi va vous
servir Ombrin ?</translation>
    </message>
    <message id="Hit record.&#xA;Every word, captured.">
        <source></source>
        <translation>Lancez l’enregistrement.
Chaque mot est capturé.</translation>
    </message>
    <message id="The meeting ends.&#xA;The notes are done.">
        <source></source>
        <translation>La réunion se termine.
Les notes sont prêtes.</translation>
    </message>
    <message id="Know the moment&#xA;your notes are ready.">
        <source></source>
        <translation>Sachez dès que
vos notes sont prêtes.</translation>
    </message>
    <message id="Ask AI: “What’s blocking the launch?”">
        <source></source>
        <translation>Demander à l’IA : « Qu’est-ce qui bloque le lancement ? »</translation>
    </message>
    <message id="Your settings couldn’t be read and were reset. The old file was kept beside it as “%1”.">
        <source></source>
        <translation>Vos réglages n’ont pas pu être lus et ont été réinitialisés. L’ancien fichier a été conservé à côté sous le nom « %1 ».</translation>
    </message>
    <message id="More tabs">
        <source></source>
        <translation>Plus d’onglets</translation>
    </message>
    <message id="Previous tabs">
        <source></source>
        <translation>Onglets précédents</translation>
    </message>
    <message id="Something went wrong. Please check your connection and try again.">
        <source></source>
        <translation>Un problème est survenu. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message id="Please enter a valid email address.">
        <source></source>
        <translation>Saisissez une adresse e-mail valide.</translation>
    </message>
    <message id="Please enter your first name.">
        <source></source>
        <translation>Saisissez votre prénom.</translation>
    </message>
    <message id="Password must be at least 8 characters.">
        <source></source>
        <translation>Le mot de passe doit contenir au moins 8 caractères.</translation>
    </message>
    <message id="Please enter your password.">
        <source></source>
        <translation>Saisissez votre mot de passe.</translation>
    </message>
    <message id="Email or password is incorrect.">
        <source></source>
        <translation>Adresse e-mail ou mot de passe incorrect.</translation>
    </message>
    <message id="Google sign-in didn't complete. Please try again.">
        <source></source>
        <translation>La connexion avec Google n’a pas abouti. Veuillez réessayer.</translation>
    </message>
    <message id="Storage is unavailable — notes won’t be saved this session.">
        <source></source>
        <translation>Le stockage est indisponible — les notes ne seront pas enregistrées pendant cette session.</translation>
    </message>
    <message id="Your notes database was written by a newer version of Ombrin and was left as it is. Open it with that version — notes won’t be saved this session.">
        <source></source>
        <translation>Votre base de notes a été écrite par une version plus récente d’Ombrin et a été laissée telle quelle. Ouvrez-la avec cette version — les notes ne seront pas enregistrées pendant cette session.</translation>
    </message>
    <message id="Cannot play while recording. Stop the recording first.">
        <source></source>
        <translation>Impossible de lire pendant un enregistrement. Arrêtez d’abord l’enregistrement.</translation>
    </message>
    <message id="Failed to prepare recorder.">
        <source></source>
        <translation>Impossible de préparer l’enregistreur.</translation>
    </message>
    <message id="Microphone access is off. Allow it in your desktop's sound or privacy settings to use live mode.">
        <source></source>
        <translation>L’accès au micro est désactivé. Autorisez-le dans les réglages son ou confidentialité de votre bureau pour utiliser le mode en direct.</translation>
    </message>
    <message id="The live transcription connection could not be opened.">
        <source></source>
        <translation>Impossible d’ouvrir la connexion de transcription en direct.</translation>
    </message>
    <message id="The live transcription connection was closed.">
        <source></source>
        <translation>La connexion de transcription en direct a été fermée.</translation>
    </message>
    <message id="You need to be signed in to use live mode.">
        <source></source>
        <translation>Vous devez être connecté pour utiliser le mode en direct.</translation>
    </message>
    <message id="The microphone could not be started.">
        <source></source>
        <translation>Impossible de démarrer le micro.</translation>
    </message>
    <message id="Live transcription error">
        <source></source>
        <translation>Erreur de transcription en direct</translation>
    </message>
    <message id="The connection dropped and we couldn't recover the recording.">
        <source></source>
        <translation>La connexion a été interrompue et l’enregistrement n’a pas pu être récupéré.</translation>
    </message>
    <message id="Microphone access is required. Please allow it in your desktop's sound or privacy settings.">
        <source></source>
        <translation>L’accès au micro est nécessaire. Autorisez-le dans les réglages son ou confidentialité de votre bureau.</translation>
    </message>
    <message id="The microphone was disconnected. What was recorded so far is kept — save it now, or reconnect a microphone and resume.">
        <source></source>
        <translation>Le micro a été déconnecté. Ce qui a été enregistré jusqu’ici est conservé — enregistrez-le maintenant, ou rebranchez un micro et reprenez.</translation>
    </message>
    <message id="No microphone is available yet. Reconnect one to resume, or save what was recorded.">
        <source></source>
        <translation>Aucun micro n’est encore disponible. Rebranchez-en un pour reprendre, ou enregistrez ce qui a été capté.</translation>
    </message>
    <message id="No backend is configured.">
        <source></source>
        <translation>Aucun serveur n’est configuré.</translation>
    </message>
    <message id="Transcription failed.">
        <source></source>
        <translation>La transcription a échoué.</translation>
    </message>
    <message id="The request timed out.">
        <source></source>
        <translation>La requête a expiré.</translation>
    </message>
    <message id="The request was cancelled.">
        <source></source>
        <translation>La requête a été annulée.</translation>
    </message>
    <message id="No transcript in your language for this video.">
        <source></source>
        <translation>Aucune transcription dans votre langue pour cette vidéo.</translation>
    </message>
    <message id="Invalid server URL">
        <source></source>
        <translation>Adresse du serveur non valide</translation>
    </message>
    <message id="Invalid server response">
        <source></source>
        <translation>Réponse du serveur non valide</translation>
    </message>
    <message id="Session expired. Please restart the app.">
        <source></source>
        <translation>Session expirée. Veuillez redémarrer l’app.</translation>
    </message>
    <message id="Service temporarily unavailable. Please try again later.">
        <source></source>
        <translation>Service temporairement indisponible. Veuillez réessayer plus tard.</translation>
    </message>
    <message id="The import took too long. Please try again.">
        <source></source>
        <translation>L’import a pris trop de temps. Veuillez réessayer.</translation>
    </message>
    <message id="The request could not be written: a number is not finite.">
        <source></source>
        <translation>Impossible d’écrire la requête : un nombre n’est pas fini.</translation>
    </message>
    <message id="The server's reply is not a JSON object.">
        <source></source>
        <translation>La réponse du serveur n’est pas un objet JSON.</translation>
    </message>
    <message id="No audio input device is available.">
        <source></source>
        <translation>Aucune entrée audio n’est disponible.</translation>
    </message>
    <message id="The file could not be read as audio.">
        <source></source>
        <translation>Impossible de lire le fichier comme audio.</translation>
    </message>
    <message id="The file has no audio that can be played.">
        <source></source>
        <translation>Le fichier ne contient aucun audio lisible.</translation>
    </message>
    <message id="The file's audio cannot be decoded.">
        <source></source>
        <translation>L’audio du fichier ne peut pas être décodé.</translation>
    </message>
    <message id="The audio file could not be read to its end.">
        <source></source>
        <translation>Impossible de lire le fichier audio jusqu’au bout.</translation>
    </message>
    <message id="No audio output is available.">
        <source></source>
        <translation>Aucune sortie audio n’est disponible.</translation>
    </message>
    <message id="The file does not exist.">
        <source></source>
        <translation>Le fichier n’existe pas.</translation>
    </message>
    <message id="The file is not a readable audio file.">
        <source></source>
        <translation>Le fichier n’est pas un fichier audio lisible.</translation>
    </message>
    <message id="The file holds no audio.">
        <source></source>
        <translation>Le fichier ne contient pas d’audio.</translation>
    </message>
    <message id="The file has no audio track.">
        <source></source>
        <translation>Le fichier n’a pas de piste audio.</translation>
    </message>
    <message id="The audio track cannot be decoded.">
        <source></source>
        <translation>La piste audio ne peut pas être décodée.</translation>
    </message>
    <message id="No decoder">
        <source></source>
        <translation>Aucun décodeur</translation>
    </message>
    <message id="Decoder set-up failed">
        <source></source>
        <translation>Échec de la configuration du décodeur</translation>
    </message>
    <message id="The M4A writer could not be created">
        <source></source>
        <translation>Impossible de créer le fichier M4A</translation>
    </message>
    <message id="No AAC encoder">
        <source></source>
        <translation>Aucun encodeur AAC</translation>
    </message>
    <message id="Encoder set-up failed">
        <source></source>
        <translation>Échec de la configuration de l’encodeur</translation>
    </message>
    <message id="The output file could not be written">
        <source></source>
        <translation>Impossible d’écrire le fichier de sortie</translation>
    </message>
    <message id="Out of memory">
        <source></source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message id="Resampler set-up failed">
        <source></source>
        <translation>Échec de la configuration du rééchantillonneur</translation>
    </message>
    <message id="Resampling failed">
        <source></source>
        <translation>Échec du rééchantillonnage</translation>
    </message>
    <message id="Encoding failed">
        <source></source>
        <translation>Échec de l’encodage</translation>
    </message>
    <message id="Decoding failed">
        <source></source>
        <translation>Échec du décodage</translation>
    </message>
    <message id="Reading the file failed">
        <source></source>
        <translation>Échec de la lecture du fichier</translation>
    </message>
    <message id="Google isn't configured.">
        <source></source>
        <translation>Google n’est pas configuré.</translation>
    </message>
    <message id="Sign-in was cancelled or failed.">
        <source></source>
        <translation>La connexion a été annulée ou a échoué.</translation>
    </message>
    <message id="Couldn't get calendar access.">
        <source></source>
        <translation>Impossible d’accéder au calendrier.</translation>
    </message>
    <message id="Please reconnect your calendar.">
        <source></source>
        <translation>Reconnectez votre calendrier.</translation>
    </message>
    <message id="Couldn't load your calendar.">
        <source></source>
        <translation>Impossible de charger votre calendrier.</translation>
    </message>
    <message id="No transcript came back for this recording.">
        <source></source>
        <translation>Aucune transcription n’a été reçue pour cet enregistrement.</translation>
    </message>
    <message id="The live transcription ended before anything was heard.">
        <source></source>
        <translation>La transcription en direct s’est terminée avant que quoi que ce soit soit entendu.</translation>
    </message>
    <message id="Ombrin was closed before the meeting was transcribed.">
        <source></source>
        <translation>Ombrin a été fermé avant que la réunion soit transcrite.</translation>
    </message>
    <message id="Please check the link and try again.">
        <source></source>
        <translation>Vérifiez le lien et réessayez.</translation>
    </message>
    <message id="Couldn't generate a summary. Please try again.">
        <source></source>
        <translation>Impossible de générer un résumé. Veuillez réessayer.</translation>
    </message>
    <message id="Couldn't generate a summary. Check your connection and try again.">
        <source></source>
        <translation>Impossible de générer un résumé. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message id="The summary came back empty. Please try again.">
        <source></source>
        <translation>Le résumé est revenu vide. Veuillez réessayer.</translation>
    </message>
    <message id="This video has no audio track to transcribe.">
        <source></source>
        <translation>Cette vidéo n’a pas de piste audio à transcrire.</translation>
    </message>
    <message id="Produced an empty audio file.">
        <source></source>
        <translation>Le fichier audio produit est vide.</translation>
    </message>
    <message id="Export failed.">
        <source></source>
        <translation>Échec de l’export.</translation>
    </message>
    <message id="Transcription failed: an unknown error occurred.">
        <source></source>
        <translation>La transcription a échoué : une erreur inconnue s’est produite.</translation>
    </message>
    <message id="This import took too long. Click to try again.">
        <source></source>
        <translation>Cet import a pris trop de temps. Cliquez pour réessayer.</translation>
    </message>
    <message id="Podcast transcription failed.">
        <source></source>
        <translation>La transcription du podcast a échoué.</translation>
    </message>
    <message id="The audio file for this recording is missing, so it can't be transcribed again.">
        <source></source>
        <translation>Le fichier audio de cet enregistrement est introuvable, il ne peut donc pas être transcrit à nouveau.</translation>
    </message>
    <message id="Processing stopped when Ombrin closed. Click Try Again to transcribe it.">
        <source></source>
        <translation>Le traitement s’est arrêté à la fermeture d’Ombrin. Cliquez sur Réessayer pour le transcrire.</translation>
    </message>
    <message id="This recording was cut short when Ombrin closed. Click Try Again to transcribe it.">
        <source></source>
        <translation>Cet enregistrement a été interrompu à la fermeture d’Ombrin. Cliquez sur Réessayer pour le transcrire.</translation>
    </message>
    <message id="The audio output could not be opened.">
        <source></source>
        <translation>Impossible d’ouvrir la sortie audio.</translation>
    </message>
    <message id="The connection closed before the server replied.">
        <source></source>
        <translation>La connexion s’est fermée avant la réponse du serveur.</translation>
    </message>
    <message id="The audio libraries do not match this program.">
        <source></source>
        <translation>Les bibliothèques audio ne correspondent pas à ce programme.</translation>
    </message>
    <message id="The keyring is locked">
        <source></source>
        <translation>Le trousseau est verrouillé</translation>
    </message>
    <message id="Transcription failed: %1">
        <source></source>
        <translation>La transcription a échoué : %1</translation>
    </message>
    <message id="Server error (%1): %2">
        <source></source>
        <translation>Erreur du serveur (%1) : %2</translation>
    </message>
    <message id="Failed to start recording: %1">
        <source></source>
        <translation>Impossible de démarrer l’enregistrement : %1</translation>
    </message>
    <message id="The audio file could not be opened. %1">
        <source></source>
        <translation>Impossible d’ouvrir le fichier audio. %1</translation>
    </message>
    <message id="Couldn't extract audio from the video. %1">
        <source></source>
        <translation>Impossible d’extraire l’audio de la vidéo. %1</translation>
    </message>
    <message id="Couldn’t export Word file. %1">
        <source></source>
        <translation>Impossible d’exporter le fichier Word. %1</translation>
    </message>
    <message id="Your recording was %1 — the limit is %2.">
        <source></source>
        <translation>Votre enregistrement durait %1 — la limite est de %2.</translation>
    </message>
    <message id="The extracted audio is too large (%1 MB). The limit is 25 MB — try a shorter clip.">
        <source></source>
        <translation>L’audio extrait est trop volumineux (%1 Mo). La limite est de 25 Mo — essayez un extrait plus court.</translation>
    </message>
    <message id="The file “%1” couldn’t be opened because there is no such file.">
        <source></source>
        <translation>Impossible d’ouvrir le fichier « %1 » car il n’existe pas.</translation>
    </message>
    <message id="“%1” couldn’t be copied because an item with the same name already exists.">
        <source></source>
        <translation>Impossible de copier « %1 » car un élément du même nom existe déjà.</translation>
    </message>
    <message id="“%1” couldn’t be copied: %2">
        <source></source>
        <translation>Impossible de copier « %1 » : %2</translation>
    </message>
    <message id="The file “%1” couldn’t be opened: %2">
        <source></source>
        <translation>Impossible d’ouvrir le fichier « %1 » : %2</translation>
    </message>
    <message id="The file “%1” couldn’t be read: %2">
        <source></source>
        <translation>Impossible de lire le fichier « %1 » : %2</translation>
    </message>
    <message id="Could not write %1">
        <source></source>
        <translation>Impossible d’écrire %1</translation>
    </message>
    <message id="The rewritten file could not replace the original (%1).">
        <source></source>
        <translation>Le fichier réécrit n’a pas pu remplacer l’original (%1).</translation>
    </message>
    <message id="The audio libraries could not be loaded: %1">
        <source></source>
        <translation>Impossible de charger les bibliothèques audio : %1</translation>
    </message>
    <message id="The audio output stopped (error %1).">
        <source></source>
        <translation>La sortie audio s’est arrêtée (erreur %1).</translation>
    </message>
    <message id="The audio input could not be opened (error %1).">
        <source></source>
        <translation>Impossible d’ouvrir l’entrée audio (erreur %1).</translation>
    </message>
    <message id="The file could not be opened as media (%1).">
        <source></source>
        <translation>Impossible d’ouvrir le fichier comme média (%1).</translation>
    </message>
    <message id="The file could not be read as media (%1).">
        <source></source>
        <translation>Impossible de lire le fichier comme média (%1).</translation>
    </message>
    <message id="The audio's sample rate (%1 Hz) is not one audio uses.">
        <source></source>
        <translation>La fréquence d’échantillonnage de l’audio (%1 Hz) n’est pas utilisable.</translation>
    </message>
    <message id="The server's reply is not valid JSON (%1).">
        <source></source>
        <translation>La réponse du serveur n’est pas du JSON valide (%1).</translation>
    </message>
    <message id="The microphone did not respond.">
        <source></source>
        <translation>Le micro n’a pas répondu.</translation>
    </message>
    <message id="Couldn't open the web browser.">
        <source></source>
        <translation>Impossible d’ouvrir le navigateur web.</translation>
    </message>
    <message id="Couldn’t send your feedback. Please check your connection and try again.">
        <source></source>
        <translation>Impossible d’envoyer votre avis. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message id="Couldn't send your report. Please check your connection and try again.">
        <source></source>
        <translation>Impossible d’envoyer votre rapport. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message id="Unknown error">
        <source></source>
        <translation>Erreur inconnue</translation>
    </message>
    <message id="Your data has been deleted from our servers, but the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>Vos données ont été supprimées de nos serveurs, mais les notes de cet appareil n’ont pas pu être supprimées. Elles sont toujours là. Veuillez réessayer.</translation>
    </message>
    <message id="Our servers did not accept this device's session, so the deletion there could not be confirmed, and the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>Nos serveurs n’ont pas accepté la session de cet appareil, la suppression n’a donc pas pu y être confirmée, et les notes de cet appareil n’ont pas pu être supprimées. Elles sont toujours là. Veuillez réessayer.</translation>
    </message>
    <message id="This device had no session with our servers, so nothing could be deleted there, and the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>Cet appareil n’avait pas de session sur nos serveurs, rien n’a donc pu y être supprimé, et les notes de cet appareil n’ont pas pu être supprimées. Elles sont toujours là. Veuillez réessayer.</translation>
    </message>
    <message id="Could not delete your data. Please check your internet connection and try again.&#xA;&#xA;(%1)">
        <source></source>
        <translation>Impossible de supprimer vos données. Vérifiez votre connexion Internet et réessayez.

(%1)</translation>
    </message>
    <message id="Not synced yet">
        <source></source>
        <translation>Pas encore synchronisé</translation>
    </message>
    <message id="Synced %1">
        <source></source>
        <translation>Synchronisé %1</translation>
    </message>
    <message id="Couldn’t create the text file.">
        <source></source>
        <translation>Impossible de créer le fichier texte.</translation>
    </message>
    <message id="Couldn’t create the PDF.">
        <source></source>
        <translation>Impossible de créer le PDF.</translation>
    </message>
    <message id="%1 remaining (30 min limit)">
        <source></source>
        <translation>%1 restantes (limite de 30 min)</translation>
    </message>
    <message id="This file has no audio to transcribe. It may be empty or not an audio file.">
        <source></source>
        <translation>Ce fichier ne contient aucun son à transcrire. Il est peut-être vide ou ce n’est pas un fichier audio.</translation>
    </message>
    <message id="No audio is coming from the microphone. What was recorded so far is kept — save it now, or wait for the microphone to respond.">
        <source></source>
        <translation>Aucun son n’arrive du micro. Ce qui a été enregistré jusqu’ici est conservé : enregistrez-le maintenant ou attendez que le micro réponde.</translation>
    </message>
    <message id="NO AUDIO">
        <source></source>
        <translation>AUCUN SON</translation>
    </message>
    <message id="End the recording?">
        <source></source>
        <translation>Terminer l’enregistrement ?</translation>
    </message>
    <message id="Closing Ombrin ends the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Fermer Ombrin met fin à l’enregistrement en cours. Conserver ce qui a été enregistré, ou le supprimer ?</translation>
    </message>
    <message id="Small Size">
        <source></source>
        <translation>Petite taille</translation>
    </message>
    <message id="Medium Size">
        <source></source>
        <translation>Taille moyenne</translation>
    </message>
    <message id="Remove Widget">
        <source></source>
        <translation>Retirer le widget</translation>
    </message>
    <message id="Close Now">
        <source></source>
        <translation>Fermer maintenant</translation>
    </message>
    <message id="Ombrin will close when the meeting is saved and the recording is transcribed.">
        <source></source>
        <translation>Ombrin se fermera quand la réunion sera enregistrée et l’enregistrement transcrit.</translation>
    </message>
    <message id="Ombrin will close when the meeting is saved.">
        <source></source>
        <translation>Ombrin se fermera quand la réunion sera enregistrée.</translation>
    </message>
    <message id="Ombrin will close when the recording is transcribed.">
        <source></source>
        <translation>Ombrin se fermera quand l’enregistrement sera transcrit.</translation>
    </message>
    <message id="End the meeting and the recording?">
        <source></source>
        <translation>Terminer la réunion et l’enregistrement ?</translation>
    </message>
    <message id="Closing Ombrin ends the meeting and the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Fermer Ombrin met fin à la réunion et à l’enregistrement en cours. Conserver ce qui a été enregistré, ou le supprimer ?</translation>
    </message>
    <message id="Leaving this screen ends the meeting in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Quitter cet écran met fin à la réunion en cours. Conserver ce qui a été enregistré, ou le supprimer ?</translation>
    </message>
    <message id="Leaving this screen ends the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Quitter cet écran met fin à l’enregistrement en cours. Conserver ce qui a été enregistré, ou le supprimer ?</translation>
    </message>
    <message id="Your notes database couldn’t be opened and was reset. The old database was kept beside it as “%1”.">
        <source></source>
        <translation>Votre base de notes n’a pas pu être ouverte et a été réinitialisée. L’ancienne base a été conservée à côté sous le nom « %1 ».</translation>
    </message>
    <message id="Aprox &lt; 1 min">
        <source></source>
        <translation>Env. &lt; 1 min</translation>
    </message>
    <message id="Enjoy Summary">
        <source></source>
        <translation>Voir le résumé</translation>
    </message>
    <message id="a few minutes">
        <source></source>
        <translation>quelques minutes</translation>
    </message>
    <message id="View Note">
        <source></source>
        <translation>Voir la note</translation>
    </message>
    <message id="Uploading...">
        <source></source>
        <translation>Envoi…</translation>
    </message>
    <message id="Transcribing">
        <source></source>
        <translation>Transcription</translation>
    </message>
    <message id="Identifying Speakers">
        <source></source>
        <translation>Identification des intervenants</translation>
    </message>
    <message id="Choosing best template">
        <source></source>
        <translation>Choix du meilleur modèle</translation>
    </message>
    <message id="Summarizing">
        <source></source>
        <translation>Résumé en cours</translation>
    </message>
    <message id="Finishing Up...">
        <source></source>
        <translation>Finalisation…</translation>
    </message>
    <message id="Speaker">
        <source></source>
        <translation>Intervenant</translation>
    </message>
    <message id="Speaker %1">
        <source></source>
        <translation>Intervenant %1</translation>
    </message>
    <message id="The server refused the connection.">
        <source></source>
        <translation>Le serveur a refusé la connexion.</translation>
    </message>
    <message id="A secure connection to the server could not be made.">
        <source></source>
        <translation>Impossible d’établir une connexion sécurisée avec le serveur.</translation>
    </message>
    <message id="The internet connection appears to be offline.">
        <source></source>
        <translation>La connexion Internet semble être hors ligne.</translation>
    </message>
    <message id="The server “%1” could not be found. Check your internet connection.">
        <source></source>
        <translation>Le serveur « %1 » est introuvable. Vérifiez votre connexion Internet.</translation>
    </message>
    <message id="Preparing audio…">
        <source></source>
        <translation>Préparation de l’audio…</translation>
    </message>
    <message id="Nothing was recorded: no sound came from the microphone. Check that it is connected, switched on and not muted, then try again.">
        <source></source>
        <translation>Rien n’a été enregistré : aucun son n’est venu du micro. Vérifiez qu’il est branché, allumé et non coupé, puis réessayez.</translation>
    </message>
    <message id="No microphone was found. Connect a microphone, or choose one as the input device in your desktop's sound settings, then try again.">
        <source></source>
        <translation>Aucun micro n’a été trouvé. Branchez un micro ou choisissez-en un comme périphérique d’entrée dans les réglages son de votre bureau, puis réessayez.</translation>
    </message>
    <message id="Nothing was saved: the disk took none of the recording (it may be full). Free some space, then try again.">
        <source></source>
        <translation>Rien n’a été enregistré : le disque n’a rien accepté de l’enregistrement (il est peut-être plein). Libérez de l’espace, puis réessayez.</translation>
    </message>
    <message id="The disk stopped taking the recording (it may be full). What was saved until then is kept — save it now.">
        <source></source>
        <translation>Le disque n’accepte plus l’enregistrement (il est peut-être plein). Ce qui a été enregistré jusque-là est conservé — enregistrez-le maintenant.</translation>
    </message>
    <message id="DISK ERROR">
        <source></source>
        <translation>ERREUR DE DISQUE</translation>
    </message>
    <message id="The disk did not take a new recording (it may be full or read-only).">
        <source></source>
        <translation>Le disque n’a pas accepté de nouvel enregistrement (il est peut-être plein ou en lecture seule).</translation>
    </message>
    <message id="Folder Name">
        <source></source>
        <translation>Nom du dossier</translation>
    </message>
    <message id="NOT RECORDING">
        <source></source>
        <translation>PAS D’ENREGISTREMENT</translation>
    </message>
    <message id="The audio of this recording was lost: it had not reached the disk when Ombrin closed.">
        <source></source>
        <translation>L’audio de cet enregistrement a été perdu : il n’avait pas encore atteint le disque à la fermeture d’Ombrin.</translation>
    </message>
    <message id="The conversion was stopped.">
        <source></source>
        <translation>La conversion a été arrêtée.</translation>
    </message>
    <message id="The disk took none of the meeting's audio (it may be full), and nothing more is recorded. Done saves the transcript so far, without audio.">
        <source></source>
        <translation>Le disque n’a rien accepté de l’audio de la réunion (il est peut-être plein), et plus rien n’est enregistré. « Terminé » enregistre la transcription obtenue jusqu’ici, sans l’audio.</translation>
    </message>
    <message id="Transcription failed — the audio was lost">
        <source></source>
        <translation>Échec de la transcription — l’audio a été perdu</translation>
    </message>
    <message id="Your recording is still being written to the disk. Keep Ombrin open until it is saved; transcription starts then.">
        <source></source>
        <translation>Votre enregistrement est encore en cours d’écriture sur le disque. Gardez Ombrin ouvert jusqu’à ce qu’il soit enregistré ; la transcription commencera alors.</translation>
    </message>
    <message id="Ombrin is still finishing a recording on the disk. It will start as soon as the disk answers.">
        <source></source>
        <translation>Ombrin termine encore d’écrire un enregistrement sur le disque. Il démarrera dès que le disque répondra.</translation>
    </message>
    <message id="Ombrin is already open but does not answer yet. It will come forward as soon as it does.">
        <source></source>
        <translation>Ombrin est déjà ouvert mais ne répond pas encore. Il apparaîtra dès qu’il répondra.</translation>
    </message>
    <message id="Ombrin is still finishing a recording on the disk and could not start. Try again once the disk answers.">
        <source></source>
        <translation>Ombrin termine encore d’écrire un enregistrement sur le disque et n’a pas pu démarrer. Réessayez quand le disque répondra.</translation>
    </message>
    <message id="Ombrin is already open but did not answer. Try again in a moment.">
        <source></source>
        <translation>Ombrin est déjà ouvert mais n’a pas répondu. Réessayez dans un instant.</translation>
    </message>
    <message id="The copy was stopped.">
        <source></source>
        <translation>La copie a été arrêtée.</translation>
    </message>
    <message id="Ombrin will close when the recording is saved.">
        <source></source>
        <translation>Ombrin se fermera quand l’enregistrement sera sauvegardé.</translation>
    </message>
    <message id="The file “%1” changed while it was being sent.">
        <source></source>
        <translation>Le fichier « %1 » a été modifié pendant son envoi.</translation>
    </message>
    <message id="Still being written to the disk…">
        <source></source>
        <translation>Encore en cours d’écriture sur le disque…</translation>
    </message>
    <message id="Ombrin is still closing. It will start as soon as it has closed.">
        <source></source>
        <translation>Ombrin est encore en train de se fermer. Il démarrera dès qu’il sera fermé.</translation>
    </message>
    <message id="Ombrin is still closing and could not start. Try again in a moment.">
        <source></source>
        <translation>Ombrin est encore en train de se fermer et n’a pas pu démarrer. Réessayez dans un instant.</translation>
    </message>
    <message id="The audio after a damaged part of the file could not be read">
        <source></source>
        <translation>L’audio situé après une partie endommagée du fichier n’a pas pu être lu</translation>
    </message>
    <message id="The file holds data that may be audio, but none of it could be read.">
        <source></source>
        <translation>Le fichier contient des données qui sont peut-être de l’audio, mais aucune n’a pu être lue.</translation>
    </message>
</context>
</TS>
