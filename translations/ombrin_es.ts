<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="Ombrin">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Anything with a voice becomes a note.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Continue with email">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Continue as guest">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="By continuing, you agree to our">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Terms of Use">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Privacy Policy">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="and">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Change">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="What's your email?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="We'll check if you already have an account or help you create one.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Email address">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Enter your email">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Welcome — let's set&#xA;up your account">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="First name">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Enter your first name">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Password">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="We'll email you a 6-digit code to confirm this address.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Confirm your email">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Your 6-digit code">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Send a new code">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Your Ombrin account is ready.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="You can manage your account anytime in Settings.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Welcome back, %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Welcome back">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="You're all set, %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Continue with Google">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Continue conversation">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Send">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="New tool">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="AI Tools">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Close">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Clear conversation">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ask anything about this transcript…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Star the actions you use most and they'll show up here.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="More languages…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Create your own AI tool">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Remove from Favorites">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Add to Favorites">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Delete “%1”?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="This can't be undone.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Clear this conversation?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="More options">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Templates">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tell the AI exactly what to do with the transcript…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Save">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Edit AI Tool">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="New AI Tool">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="View Privacy Policy">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="I Understand">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="How Ombrin Handles Your Audio">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="To transcribe your voice and power AI features, Ombrin sends your audio recordings and transcripts to OpenAI for processing. Ombrin never sends your name, email, or account details along with your audio — and creating an account is optional. OpenAI does not use this data to train its models and deletes it within 30 days. Your notes are stored on your device, and you can delete all your data anytime in Settings.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Select a note">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Choose a note from the list, or record something new.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Storage Problem">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="OK">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="How's Ombrin working for you?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Loving it">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Could be better">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Record">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Quick voice note">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Live meeting">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Real-time transcript with speakers">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Import">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Audio, video, podcasts &amp; links">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Home">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Answer length">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Share">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Conversation">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Thinking...">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="How can I help you?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Error">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Something went wrong">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Clear conversation?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="This cannot be undone.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Translate To">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Auto-Detect Language">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Preferred">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="All Languages">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Add to Ombrin">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Coming soon">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Today">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Yesterday">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="All">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Edit Folder">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Delete Folder">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="e.g. Work Meetings">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="This video has no captions in your language. Choose one:">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="This video doesn't have captions we can use. Try another video.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ombrin is busy right now. Please try again in a moment.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="This is taking longer than expected. Check your connection and try again.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Couldn't reach Ombrin. Check your connection and try again.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Move to Folder">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="All Notes">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="New Folder">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 · %2">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Back">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Transcribing…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Transcribing… about a minute">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Transcribing… a few minutes">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Transcribing… this may take several minutes">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="· Taking longer than usual…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="· %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Search notes &amp; transcripts">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No recordings in this folder">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Move recordings here, or record a new one.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No recordings yet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Movies">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Audio">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Upload video">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Upload audio">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="An unknown error occurred">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Rename Note">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Enter a new name for this note">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Note title">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Delete Folder?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Notes in this folder will be moved to All Notes.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Rename">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Share as">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Copy Transcript">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Reconnecting…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The connection dropped, so we're saving your meeting from the recording. Hang tight — nothing is lost.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Discard">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Stop and save">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Listening…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Start talking — the transcript will appear here, with each speaker labeled.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Couldn't start live transcription">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Rename speaker">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Name (e.g. Maya)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="This name is used everywhere in this note.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Meeting">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Couldn't join the meeting">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The transcript appears here once people start talking. Ombrin is visible in the participant list as “Ombrin Notetaker.”">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Join">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Connect Google Calendar">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Join a meeting">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="FROM YOUR CALENDAR">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Loading your meetings…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No upcoming meetings with a video link in the next 7 days.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Disconnect calendar">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="OR PASTE A LINK">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Join meeting">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ombrin joins as “Ombrin Notetaker” — everyone in the meeting can see it's there.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Automatic">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Detect any language (recommended)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Meeting languages">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ombrin detects any language automatically — you don't need to know them in advance. Only if similar languages get mixed up (like Japanese and Chinese) does picking the ones you expect help keep them apart.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="OR PICK SPECIFIC LANGUAGES">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Play">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Skip forward 15 seconds">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Skip back 15 seconds">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Regenerating…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Generating summary…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Playback speed">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Share or export">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Actions">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Copy Summary">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Copy Translation">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Delete Note">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tools">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="It is safe to leave. We'll notify you when it's ready.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Transcription failed">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Your audio is saved.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Try Again">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Length">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Regenerate">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Preparing your summary…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No summary yet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Generate an AI summary of this note.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Generate Summary">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Translate">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Transcript">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Done">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ask AI about this transcript…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ask AI about this transcript">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ask AI: ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="What’s blocking the launch?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="now">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Your note is ready — “Launch Planning”">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Enable notifications">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Not now">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="System">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Languages">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Get help">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Include your Device ID when contacting support — it helps us find your data without any personal info.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Contact support">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Device ID">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Legal">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Terms of Service">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Quality">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Behavior">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Haptic Feedback">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Vibrate on record start/stop">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Delete Everything">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Share Ombrin">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Rate Ombrin">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Preferences">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Theme">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="App Language">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Language">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Summary language">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Data">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Recording">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Storage">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Support">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Share feedback">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Report a bug">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Help Center">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Account">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Permanently removes all your notes, transcripts, and usage history from this device and our servers. This cannot be undone. Your Device ID for support requests is in Help Center.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Delete All My Data">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Back up &amp; sync notes">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Transcripts and summaries only — audio stays on this device">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Sync Now">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Sign out of Ombrin?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Your notes stay on this device. This device continues as a guest.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Sign Out">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Delete all your data?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="This will permanently delete:&#xA;&#xA;• All your notes and transcripts on this device&#xA;• Your anonymous account and usage history on our servers&#xA;&#xA;This cannot be undone.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Data Deleted">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Could Not Delete">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Link Copied">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The Ombrin web address is on the clipboard. Paste it anywhere to share it.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The language your AI summaries are written in. “Match recording” uses whatever language was spoken or imported — pick a specific language to always get summaries in it.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Sync Theme">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Sync your theme across devices">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Dark Mode">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Use a dark appearance for Ombrin">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Search languages">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Share AI Result">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Generating Word file…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Export Failed">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Save As…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Open With Default App">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%n messages" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%n notes" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Favorites">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Summary">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Rewrite">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Custom">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Click + to add instructions">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Professional">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Polished and work-ready">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Casual">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Relaxed and conversational">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Concise">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Brief, no fluff">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Descriptive">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Rich and detailed">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Technical">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Precise and domain-accurate">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Formal email">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Email-ready and formal">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Academic">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Scholarly and structured">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Journal">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Reflective, first-person">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Social post">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Punchy and shareable">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Formal and precise">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Medical">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Clinical and precise">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Quick summary">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="A few tight sentences">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Detailed">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Full breakdown by topic">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Bullet points">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Key points as a list">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Meeting minutes">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ready-to-send follow-up">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Action items">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tasks and commitments">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Rephrase">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Same meaning, fresh wording">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Add structure">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Headings and sections">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Professional tone">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Polished and formal">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Fix grammar">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Clean up errors only">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Simplify">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Plainer, easier to read">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="e.g. Weekly Recap">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="NAME">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="What this tool does">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="DESCRIPTION (OPTIONAL)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ADD INSTRUCTIONS">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="WRITING STYLE (OPTIONAL)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Match recording">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Shortest">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Short">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Medium">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Long">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Longest">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Capture live audio now">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Live transcript with speakers">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Voice memos, meetings, m4a, mp3…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="We'll pull the audio track out">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Import podcast">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Search any show &amp; episode">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Video link">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Paste a URL, get the transcript">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ICON">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="COLOR">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Import from Video">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Import from Podcast">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Paste a video link. We'll pull its captions and turn them into a note — the video needs to have captions.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Paste an Apple Podcasts episode link or an RSS feed URL. We'll transcribe it in the background — the note appears now and fills in when it's ready.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="VIDEO LINK">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="PODCAST URL">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Too many imports right now. Please try again in a moment.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="We couldn't find that video. Check the link and try again.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Something went wrong. Please try again in a moment.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Importing…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Submitting…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Edit title">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Move">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="More">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Transcription failed — click to retry">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Click the record button, or import audio or video above.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="RECOVERING">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="CONNECTING">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="PAUSED">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="RECORDING">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Saving…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Joining the meeting…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Waiting to be let in…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="In the meeting — taking notes">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Meeting ended">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Couldn't join">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Save &amp; close">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Leave &amp; save">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="See your upcoming meetings here and join with one click.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="AI Chat">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Paragraph">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Bullets">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Where did you&#xA;">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hear about Ombrin?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="What will you&#xA;">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="use Ombrin for?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Quick sync — where are we on the launch?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Design's done. Shipping the build tonight.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="I'll take the release notes.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Hit record.&#xA;">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Every word, captured.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Launch Planning — Sprint 12">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="confirm launch date with the team">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ship tonight's build to TestFlight">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="draft release notes by Friday">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="book the launch retro for Tuesday">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="share the pricing update with sales">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The meeting ends.&#xA;">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The notes are done.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Summary, action items, and a chat-able transcript — from recordings, podcasts, files, or links. In 70+ languages.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="App Store search">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Friend or colleague">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Google / web search">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Podcast or newsletter">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Somewhere else">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Meetings &amp; work">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Lectures &amp; study">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Interviews">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Podcasts">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ideas &amp; voice memos">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Content creation">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Journaling &amp; personal">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Something else">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="This helps us make Ombrin better for you.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Know the moment&#xA;">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="your notes are ready.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Transcription keeps working after you leave the app. One quiet ping when your note is done — no marketing, ever.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Sign in">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Waiting for the browser…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="You're signed in. You can close this tab and return to Ombrin.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="This sign-in link doesn't belong to a running sign-in.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="It is safe to leave. We'll notify you when processing is complete (%1).">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Leave — keep processing in the background">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="All done!">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Your summary and transcript are ready!">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Listening — your transcript will appear here when you finish">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="New Note">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Paused">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Click the mic to start recording">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Resume">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Microphone lost">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Save Recording">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Not Now">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Recording stopped">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Recording reached the 30-minute limit and is now processing.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Follow the system's language">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Choose the language Ombrin's screens appear in. This is separate from your system's language and from the transcription language.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Help us make Ombrin better">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="We take your experience seriously and read every message. Whatever would make Ombrin work better for you - an idea, a frustration, a wish - we want to hear it.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Your feedback">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tell us in your own words - the more specific, the more it helps.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Send feedback">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Your app version and device info are attached automatically - no personal data.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Thanks - we got it">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="We read every message. Your feedback shapes what we build next.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="What went wrong?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Pick what best describes it — or choose “Something else” and tell us in your own words.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Details (optional)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Describe what happened — and the steps to reproduce it, if you can.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Send report">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Your app version and device info are attached automatically to help us debug — no personal data.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Thanks — we got it">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="We read every report. If we need more detail, we'll reach out.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Details">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Smaller files, good for voice memos">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Balanced quality &amp; size (recommended)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Best quality, larger files">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Your data has been deleted. The app will restart fresh.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Your data has been deleted from this device. Our servers did not accept this device's session, so the deletion there could not be confirmed. The app will restart fresh.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Your data has been deleted from this device. This device had no session with our servers, so nothing could be deleted there. The app will restart fresh.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="High">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Auto-detect">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ultra">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Version %1 (%2)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Welcome">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Click to sign in or create account">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="AI Result">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Text">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Plain text (.txt)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="PDF">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="PDF document (.pdf)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Word">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Word document (.docx)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Copy to clipboard">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Share Audio">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Original recording (.m4a)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Quick Actions">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Enter the 6-digit code we sent to %1. It's valid for 10 minutes.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="New folder">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Folders">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Search">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Clear search">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Close search">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The recording, its transcript and its summary will be deleted. This can't be undone.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Couldn’t Save">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="“%1” could not be saved: %2">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Couldn’t Open">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No application could open “%1”.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="This note is still being transcribed. AI tools can run once its transcript is ready.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The transcription of this note failed, so AI tools have no transcript to work on. Try Again first.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Back to AI Tools">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="AI">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="MICROPHONE LOST">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="READY">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
