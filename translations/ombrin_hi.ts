<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name></name>
    <message id="Ombrin">
        <source></source>
        <translation>Ombrin</translation>
    </message>
    <message id="Anything with a voice becomes a note.">
        <source></source>
        <translation>जिसमें भी आवाज़ है, वह नोट बन सकता है।</translation>
    </message>
    <message id="Continue with email">
        <source></source>
        <translation>ईमेल से जारी रखें</translation>
    </message>
    <message id="Continue as guest">
        <source></source>
        <translation>मेहमान के रूप में जारी रखें</translation>
    </message>
    <message id="Privacy Policy">
        <source></source>
        <translation>गोपनीयता नीति</translation>
    </message>
    <message id="Change">
        <source></source>
        <translation>बदलें</translation>
    </message>
    <message id="What's your email?">
        <source></source>
        <translation>आपका ईमेल क्या है?</translation>
    </message>
    <message id="We'll check if you already have an account or help you create one.">
        <source></source>
        <translation>हम देखेंगे कि क्या आपका पहले से खाता है, या खाता बनाने में आपकी मदद करेंगे।</translation>
    </message>
    <message id="Email address">
        <source></source>
        <translation>ईमेल पता</translation>
    </message>
    <message id="Enter your email">
        <source></source>
        <translation>अपना ईमेल दर्ज करें</translation>
    </message>
    <message id="Welcome — let's set&#xA;up your account">
        <source></source>
        <translation>स्वागत है — चलिए आपका
खाता सेट करें</translation>
    </message>
    <message id="First name">
        <source></source>
        <translation>पहला नाम</translation>
    </message>
    <message id="Enter your first name">
        <source></source>
        <translation>अपना पहला नाम दर्ज करें</translation>
    </message>
    <message id="Password">
        <source></source>
        <translation>पासवर्ड</translation>
    </message>
    <message id="We'll email you a 6-digit code to confirm this address.">
        <source></source>
        <translation>इस पते की पुष्टि के लिए हम आपको 6 अंकों का कोड ईमेल करेंगे।</translation>
    </message>
    <message id="Confirm your email">
        <source></source>
        <translation>अपने ईमेल की पुष्टि करें</translation>
    </message>
    <message id="Your 6-digit code">
        <source></source>
        <translation>आपका 6 अंकों का कोड</translation>
    </message>
    <message id="Send a new code">
        <source></source>
        <translation>नया कोड भेजें</translation>
    </message>
    <message id="Your Ombrin account is ready.">
        <source></source>
        <translation>आपका Ombrin खाता तैयार है।</translation>
    </message>
    <message id="You can manage your account anytime in Settings.">
        <source></source>
        <translation>आप कभी भी सेटिंग्स में अपना खाता प्रबंधित कर सकते हैं।</translation>
    </message>
    <message id="Welcome back, %1">
        <source></source>
        <translation>फिर से स्वागत है, %1</translation>
    </message>
    <message id="Welcome back">
        <source></source>
        <translation>फिर से स्वागत है</translation>
    </message>
    <message id="You're all set, %1">
        <source></source>
        <translation>सब तैयार है, %1</translation>
    </message>
    <message id="Continue with Google">
        <source></source>
        <translation>Google से जारी रखें</translation>
    </message>
    <message id="Continue conversation">
        <source></source>
        <translation>बातचीत जारी रखें</translation>
    </message>
    <message id="Send">
        <source></source>
        <translation>भेजें</translation>
    </message>
    <message id="New tool">
        <source></source>
        <translation>नया टूल</translation>
    </message>
    <message id="AI Tools">
        <source></source>
        <translation>AI टूल</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>बंद करें</translation>
    </message>
    <message id="Clear conversation">
        <source></source>
        <translation>बातचीत साफ़ करें</translation>
    </message>
    <message id="Ask anything about this transcript…">
        <source></source>
        <translation>इस ट्रांसक्रिप्ट के बारे में कुछ भी पूछें…</translation>
    </message>
    <message id="Star the actions you use most and they'll show up here.">
        <source></source>
        <translation>जिन कार्यों का आप सबसे ज़्यादा उपयोग करते हैं, उन्हें स्टार करें और वे यहाँ दिखेंगे।</translation>
    </message>
    <message id="More languages…">
        <source></source>
        <translation>और भाषाएँ…</translation>
    </message>
    <message id="Create your own AI tool">
        <source></source>
        <translation>अपना AI टूल बनाएँ</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>संपादित करें</translation>
    </message>
    <message id="Remove from Favorites">
        <source></source>
        <translation>पसंदीदा से हटाएँ</translation>
    </message>
    <message id="Add to Favorites">
        <source></source>
        <translation>पसंदीदा में जोड़ें</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>हटाएँ</translation>
    </message>
    <message id="Delete “%1”?">
        <source></source>
        <translation>“%1” हटाएँ?</translation>
    </message>
    <message id="This can't be undone.">
        <source></source>
        <translation>इसे पूर्ववत नहीं किया जा सकता।</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>रद्द करें</translation>
    </message>
    <message id="Clear this conversation?">
        <source></source>
        <translation>यह बातचीत साफ़ करें?</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>साफ़ करें</translation>
    </message>
    <message id="More options">
        <source></source>
        <translation>और विकल्प</translation>
    </message>
    <message id="Templates">
        <source></source>
        <translation>टेम्पलेट</translation>
    </message>
    <message id="Tell the AI exactly what to do with the transcript…">
        <source></source>
        <translation>AI को ठीक-ठीक बताएँ कि ट्रांसक्रिप्ट के साथ क्या करना है…</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>सहेजें</translation>
    </message>
    <message id="Edit AI Tool">
        <source></source>
        <translation>AI टूल संपादित करें</translation>
    </message>
    <message id="New AI Tool">
        <source></source>
        <translation>नया AI टूल</translation>
    </message>
    <message id="View Privacy Policy">
        <source></source>
        <translation>गोपनीयता नीति देखें</translation>
    </message>
    <message id="I Understand">
        <source></source>
        <translation>मैं समझता/समझती हूँ</translation>
    </message>
    <message id="How Ombrin Handles Your Audio">
        <source></source>
        <translation>Ombrin आपके ऑडियो को कैसे संभालता है</translation>
    </message>
    <message id="To transcribe your voice and power AI features, Ombrin sends your audio recordings and transcripts to OpenAI for processing. Ombrin never sends your name, email, or account details along with your audio — and creating an account is optional. OpenAI does not use this data to train its models and deletes it within 30 days. Your notes are stored on your device, and you can delete all your data anytime in Settings.">
        <source></source>
        <translation>आपकी आवाज़ को ट्रांसक्राइब करने और AI सुविधाएँ चलाने के लिए Ombrin आपकी ऑडियो रिकॉर्डिंग और ट्रांसक्रिप्ट को प्रोसेसिंग के लिए OpenAI को भेजता है। Ombrin आपके ऑडियो के साथ कभी भी आपका नाम, ईमेल या खाते की जानकारी नहीं भेजता — और खाता बनाना वैकल्पिक है। OpenAI इस डेटा का उपयोग अपने मॉडल को प्रशिक्षित करने के लिए नहीं करता और इसे 30 दिनों के भीतर हटा देता है। आपके नोट आपके डिवाइस पर सहेजे जाते हैं, और आप कभी भी सेटिंग्स में अपना सारा डेटा हटा सकते हैं।</translation>
    </message>
    <message id="Select a note">
        <source></source>
        <translation>कोई नोट चुनें</translation>
    </message>
    <message id="Choose a note from the list, or record something new.">
        <source></source>
        <translation>सूची से कोई नोट चुनें, या कुछ नया रिकॉर्ड करें।</translation>
    </message>
    <message id="Storage Problem">
        <source></source>
        <translation>स्टोरेज समस्या</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>ठीक है</translation>
    </message>
    <message id="How's Ombrin working for you?">
        <source></source>
        <translation>Ombrin आपके लिए कैसा चल रहा है?</translation>
    </message>
    <message id="Loving it">
        <source></source>
        <translation>बहुत पसंद है</translation>
    </message>
    <message id="Could be better">
        <source></source>
        <translation>और बेहतर हो सकता है</translation>
    </message>
    <message id="Record">
        <source></source>
        <translation>रिकॉर्ड</translation>
    </message>
    <message id="Quick voice note">
        <source></source>
        <translation>झटपट वॉइस नोट</translation>
    </message>
    <message id="Live meeting">
        <source></source>
        <translation>लाइव मीटिंग</translation>
    </message>
    <message id="Real-time transcript with speakers">
        <source></source>
        <translation>वक्ताओं के साथ रियल-टाइम ट्रांसक्रिप्ट</translation>
    </message>
    <message id="Import">
        <source></source>
        <translation>इंपोर्ट</translation>
    </message>
    <message id="Audio, video, podcasts &amp; links">
        <source></source>
        <translation>ऑडियो, वीडियो, पॉडकास्ट और लिंक</translation>
    </message>
    <message id="Home">
        <source></source>
        <translation>होम</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>सेटिंग्स</translation>
    </message>
    <message id="Answer length">
        <source></source>
        <translation>जवाब की लंबाई</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>कॉपी करें</translation>
    </message>
    <message id="Share">
        <source></source>
        <translation>शेयर करें</translation>
    </message>
    <message id="Conversation">
        <source></source>
        <translation>बातचीत</translation>
    </message>
    <message id="Thinking...">
        <source></source>
        <translation>सोच रहा है...</translation>
    </message>
    <message id="How can I help you?">
        <source></source>
        <translation>मैं आपकी क्या मदद कर सकता हूँ?</translation>
    </message>
    <message id="Error">
        <source></source>
        <translation>त्रुटि</translation>
    </message>
    <message id="Something went wrong">
        <source></source>
        <translation>कुछ गड़बड़ हो गई</translation>
    </message>
    <message id="Clear conversation?">
        <source></source>
        <translation>बातचीत साफ़ करें?</translation>
    </message>
    <message id="This cannot be undone.">
        <source></source>
        <translation>इसे पूर्ववत नहीं किया जा सकता।</translation>
    </message>
    <message id="Translate To">
        <source></source>
        <translation>इसमें अनुवाद करें</translation>
    </message>
    <message id="Auto-Detect Language">
        <source></source>
        <translation>भाषा अपने-आप पहचानें</translation>
    </message>
    <message id="Preferred">
        <source></source>
        <translation>पसंदीदा</translation>
    </message>
    <message id="All Languages">
        <source></source>
        <translation>सभी भाषाएँ</translation>
    </message>
    <message id="Add to Ombrin">
        <source></source>
        <translation>Ombrin में जोड़ें</translation>
    </message>
    <message id="Coming soon">
        <source></source>
        <translation>जल्द आ रहा है</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>आज</translation>
    </message>
    <message id="Yesterday">
        <source></source>
        <translation>कल</translation>
    </message>
    <message id="All">
        <source></source>
        <translation>सभी</translation>
    </message>
    <message id="Edit Folder">
        <source></source>
        <translation>फ़ोल्डर संपादित करें</translation>
    </message>
    <message id="Delete Folder">
        <source></source>
        <translation>फ़ोल्डर हटाएँ</translation>
    </message>
    <message id="e.g. Work Meetings">
        <source></source>
        <translation>जैसे, काम की मीटिंग</translation>
    </message>
    <message id="This video has no captions in your language. Choose one:">
        <source></source>
        <translation>इस वीडियो में आपकी भाषा में कैप्शन नहीं हैं। कोई एक चुनें:</translation>
    </message>
    <message id="This video doesn't have captions we can use. Try another video.">
        <source></source>
        <translation>इस वीडियो में ऐसे कैप्शन नहीं हैं जिनका हम उपयोग कर सकें। कोई दूसरा वीडियो आज़माएँ।</translation>
    </message>
    <message id="Ombrin is busy right now. Please try again in a moment.">
        <source></source>
        <translation>Ombrin अभी व्यस्त है। कृपया थोड़ी देर में फिर से कोशिश करें।</translation>
    </message>
    <message id="This is taking longer than expected. Check your connection and try again.">
        <source></source>
        <translation>इसमें उम्मीद से ज़्यादा समय लग रहा है। अपना कनेक्शन जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message id="Couldn't reach Ombrin. Check your connection and try again.">
        <source></source>
        <translation>Ombrin से संपर्क नहीं हो सका। अपना कनेक्शन जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message id="Move to Folder">
        <source></source>
        <translation>फ़ोल्डर में ले जाएँ</translation>
    </message>
    <message id="All Notes">
        <source></source>
        <translation>सभी नोट</translation>
    </message>
    <message id="New Folder">
        <source></source>
        <translation>नया फ़ोल्डर</translation>
    </message>
    <message id="%1 · %2">
        <source></source>
        <translation>%1 · %2</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>वापस</translation>
    </message>
    <message id="Transcribing…">
        <source></source>
        <translation>ट्रांसक्राइब हो रहा है…</translation>
    </message>
    <message id="Transcribing… about a minute">
        <source></source>
        <translation>ट्रांसक्राइब हो रहा है… लगभग एक मिनट</translation>
    </message>
    <message id="Transcribing… a few minutes">
        <source></source>
        <translation>ट्रांसक्राइब हो रहा है… कुछ मिनट</translation>
    </message>
    <message id="Transcribing… this may take several minutes">
        <source></source>
        <translation>ट्रांसक्राइब हो रहा है… इसमें कई मिनट लग सकते हैं</translation>
    </message>
    <message id="· Taking longer than usual…">
        <source></source>
        <translation>· सामान्य से ज़्यादा समय लग रहा है…</translation>
    </message>
    <message id="· %1">
        <source></source>
        <translation>· %1</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>नोट</translation>
    </message>
    <message id="Search notes &amp; transcripts">
        <source></source>
        <translation>नोट और ट्रांसक्रिप्ट खोजें</translation>
    </message>
    <message id="No recordings in this folder">
        <source></source>
        <translation>इस फ़ोल्डर में कोई रिकॉर्डिंग नहीं है</translation>
    </message>
    <message id="Move recordings here, or record a new one.">
        <source></source>
        <translation>रिकॉर्डिंग यहाँ ले आएँ, या नई रिकॉर्डिंग करें।</translation>
    </message>
    <message id="No recordings yet">
        <source></source>
        <translation>अभी तक कोई रिकॉर्डिंग नहीं</translation>
    </message>
    <message id="Movies">
        <source></source>
        <translation>वीडियो</translation>
    </message>
    <message id="Audio">
        <source></source>
        <translation>ऑडियो</translation>
    </message>
    <message id="Upload video">
        <source></source>
        <translation>वीडियो अपलोड करें</translation>
    </message>
    <message id="Upload audio">
        <source></source>
        <translation>ऑडियो अपलोड करें</translation>
    </message>
    <message id="An unknown error occurred">
        <source></source>
        <translation>एक अज्ञात त्रुटि हुई</translation>
    </message>
    <message id="Rename Note">
        <source></source>
        <translation>नोट का नाम बदलें</translation>
    </message>
    <message id="Enter a new name for this note">
        <source></source>
        <translation>इस नोट का नया नाम दर्ज करें</translation>
    </message>
    <message id="Note title">
        <source></source>
        <translation>नोट का शीर्षक</translation>
    </message>
    <message id="Delete Folder?">
        <source></source>
        <translation>फ़ोल्डर हटाएँ?</translation>
    </message>
    <message id="Notes in this folder will be moved to All Notes.">
        <source></source>
        <translation>इस फ़ोल्डर के नोट &quot;सभी नोट&quot; में चले जाएँगे।</translation>
    </message>
    <message id="Rename">
        <source></source>
        <translation>नाम बदलें</translation>
    </message>
    <message id="Share as">
        <source></source>
        <translation>इस रूप में शेयर करें</translation>
    </message>
    <message id="Copy Transcript">
        <source></source>
        <translation>ट्रांसक्रिप्ट कॉपी करें</translation>
    </message>
    <message id="Reconnecting…">
        <source></source>
        <translation>फिर से कनेक्ट हो रहा है…</translation>
    </message>
    <message id="The connection dropped, so we're saving your meeting from the recording. Hang tight — nothing is lost.">
        <source></source>
        <translation>कनेक्शन टूट गया, इसलिए हम रिकॉर्डिंग से आपकी मीटिंग सहेज रहे हैं। थोड़ा रुकें — कुछ भी नहीं खोया है।</translation>
    </message>
    <message id="Discard">
        <source></source>
        <translation>हटा दें</translation>
    </message>
    <message id="Stop and save">
        <source></source>
        <translation>रोकें और सहेजें</translation>
    </message>
    <message id="Listening…">
        <source></source>
        <translation>सुन रहा है…</translation>
    </message>
    <message id="Start talking — the transcript will appear here, with each speaker labeled.">
        <source></source>
        <translation>बोलना शुरू करें — ट्रांसक्रिप्ट यहाँ दिखेगा, हर वक्ता के नाम के साथ।</translation>
    </message>
    <message id="Couldn't start live transcription">
        <source></source>
        <translation>लाइव ट्रांसक्रिप्शन शुरू नहीं हो सका</translation>
    </message>
    <message id="Rename speaker">
        <source></source>
        <translation>वक्ता का नाम बदलें</translation>
    </message>
    <message id="Name (e.g. Maya)">
        <source></source>
        <translation>नाम (जैसे, माया)</translation>
    </message>
    <message id="This name is used everywhere in this note.">
        <source></source>
        <translation>यह नाम इस पूरे नोट में इस्तेमाल होगा।</translation>
    </message>
    <message id="Meeting">
        <source></source>
        <translation>मीटिंग</translation>
    </message>
    <message id="Couldn't join the meeting">
        <source></source>
        <translation>मीटिंग में शामिल नहीं हो सके</translation>
    </message>
    <message id="The transcript appears here once people start talking. Ombrin is visible in the participant list as “Ombrin Notetaker.”">
        <source></source>
        <translation>लोगों के बोलना शुरू करते ही ट्रांसक्रिप्ट यहाँ दिखेगा। प्रतिभागियों की सूची में Ombrin “Ombrin Notetaker” के रूप में दिखता है।</translation>
    </message>
    <message id="Join">
        <source></source>
        <translation>शामिल हों</translation>
    </message>
    <message id="Connect Google Calendar">
        <source></source>
        <translation>Google Calendar कनेक्ट करें</translation>
    </message>
    <message id="Join a meeting">
        <source></source>
        <translation>किसी मीटिंग में शामिल हों</translation>
    </message>
    <message id="FROM YOUR CALENDAR">
        <source></source>
        <translation>आपके कैलेंडर से</translation>
    </message>
    <message id="Loading your meetings…">
        <source></source>
        <translation>आपकी मीटिंग लोड हो रही हैं…</translation>
    </message>
    <message id="No upcoming meetings with a video link in the next 7 days.">
        <source></source>
        <translation>अगले 7 दिनों में वीडियो लिंक वाली कोई मीटिंग नहीं है।</translation>
    </message>
    <message id="Disconnect calendar">
        <source></source>
        <translation>कैलेंडर डिस्कनेक्ट करें</translation>
    </message>
    <message id="OR PASTE A LINK">
        <source></source>
        <translation>या कोई लिंक पेस्ट करें</translation>
    </message>
    <message id="Join meeting">
        <source></source>
        <translation>मीटिंग में शामिल हों</translation>
    </message>
    <message id="Ombrin joins as “Ombrin Notetaker” — everyone in the meeting can see it's there.">
        <source></source>
        <translation>Ombrin “Ombrin Notetaker” के रूप में शामिल होता है — मीटिंग में सभी देख सकते हैं कि यह मौजूद है।</translation>
    </message>
    <message id="Automatic">
        <source></source>
        <translation>अपने-आप</translation>
    </message>
    <message id="Detect any language (recommended)">
        <source></source>
        <translation>कोई भी भाषा पहचानें (सुझाया गया)</translation>
    </message>
    <message id="Meeting languages">
        <source></source>
        <translation>मीटिंग की भाषाएँ</translation>
    </message>
    <message id="Ombrin detects any language automatically — you don't need to know them in advance. Only if similar languages get mixed up (like Japanese and Chinese) does picking the ones you expect help keep them apart.">
        <source></source>
        <translation>Ombrin कोई भी भाषा अपने-आप पहचान लेता है — आपको पहले से जानने की ज़रूरत नहीं। सिर्फ़ तब, जब मिलती-जुलती भाषाएँ (जैसे जापानी और चीनी) आपस में गड़बड़ा जाएँ, संभावित भाषाएँ चुनने से उन्हें अलग रखने में मदद मिलती है।</translation>
    </message>
    <message id="OR PICK SPECIFIC LANGUAGES">
        <source></source>
        <translation>या कुछ खास भाषाएँ चुनें</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>रोकें</translation>
    </message>
    <message id="Play">
        <source></source>
        <translation>चलाएँ</translation>
    </message>
    <message id="Skip forward 15 seconds">
        <source></source>
        <translation>15 सेकंड आगे</translation>
    </message>
    <message id="Skip back 15 seconds">
        <source></source>
        <translation>15 सेकंड पीछे</translation>
    </message>
    <message id="Regenerating…">
        <source></source>
        <translation>फिर से बना रहा है…</translation>
    </message>
    <message id="Generating summary…">
        <source></source>
        <translation>सारांश बना रहा है…</translation>
    </message>
    <message id="Playback speed">
        <source></source>
        <translation>प्लेबैक गति</translation>
    </message>
    <message id="Share or export">
        <source></source>
        <translation>शेयर या एक्सपोर्ट करें</translation>
    </message>
    <message id="Actions">
        <source></source>
        <translation>कार्रवाइयाँ</translation>
    </message>
    <message id="Copy Summary">
        <source></source>
        <translation>सारांश कॉपी करें</translation>
    </message>
    <message id="Copy Translation">
        <source></source>
        <translation>अनुवाद कॉपी करें</translation>
    </message>
    <message id="Delete Note">
        <source></source>
        <translation>नोट हटाएँ</translation>
    </message>
    <message id="Tools">
        <source></source>
        <translation>टूल</translation>
    </message>
    <message id="It is safe to leave. We'll notify you when it's ready.">
        <source></source>
        <translation>आप यहाँ से जा सकते हैं। तैयार होने पर हम आपको सूचित करेंगे।</translation>
    </message>
    <message id="Transcription failed">
        <source></source>
        <translation>ट्रांसक्रिप्शन विफल रहा</translation>
    </message>
    <message id="Your audio is saved.">
        <source></source>
        <translation>आपका ऑडियो सहेजा गया है।</translation>
    </message>
    <message id="Try Again">
        <source></source>
        <translation>फिर से कोशिश करें</translation>
    </message>
    <message id="Length">
        <source></source>
        <translation>लंबाई</translation>
    </message>
    <message id="Regenerate">
        <source></source>
        <translation>फिर से बनाएँ</translation>
    </message>
    <message id="Preparing your summary…">
        <source></source>
        <translation>आपका सारांश तैयार हो रहा है…</translation>
    </message>
    <message id="No summary yet">
        <source></source>
        <translation>अभी कोई सारांश नहीं</translation>
    </message>
    <message id="Generate an AI summary of this note.">
        <source></source>
        <translation>इस नोट का AI सारांश बनाएँ।</translation>
    </message>
    <message id="Generate Summary">
        <source></source>
        <translation>सारांश बनाएँ</translation>
    </message>
    <message id="Translate">
        <source></source>
        <translation>अनुवाद करें</translation>
    </message>
    <message id="Transcript">
        <source></source>
        <translation>ट्रांसक्रिप्ट</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>हो गया</translation>
    </message>
    <message id="Ask AI about this transcript…">
        <source></source>
        <translation>इस ट्रांसक्रिप्ट के बारे में AI से पूछें…</translation>
    </message>
    <message id="Ask AI about this transcript">
        <source></source>
        <translation>इस ट्रांसक्रिप्ट के बारे में AI से पूछें</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>जारी रखें</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>छोड़ें</translation>
    </message>
    <message id="now">
        <source></source>
        <translation>अभी</translation>
    </message>
    <message id="Your note is ready — “Launch Planning”">
        <source></source>
        <translation>आपका नोट तैयार है — “लॉन्च की योजना”</translation>
    </message>
    <message id="Enable notifications">
        <source></source>
        <translation>सूचनाएँ चालू करें</translation>
    </message>
    <message id="Not now">
        <source></source>
        <translation>अभी नहीं</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>सिस्टम</translation>
    </message>
    <message id="Languages">
        <source></source>
        <translation>भाषाएँ</translation>
    </message>
    <message id="Get help">
        <source></source>
        <translation>मदद पाएँ</translation>
    </message>
    <message id="Include your Device ID when contacting support — it helps us find your data without any personal info.">
        <source></source>
        <translation>सहायता से संपर्क करते समय अपना डिवाइस ID ज़रूर दें — इससे हम बिना किसी निजी जानकारी के आपका डेटा ढूँढ पाते हैं।</translation>
    </message>
    <message id="Contact support">
        <source></source>
        <translation>सहायता से संपर्क करें</translation>
    </message>
    <message id="Device ID">
        <source></source>
        <translation>डिवाइस ID</translation>
    </message>
    <message id="Legal">
        <source></source>
        <translation>कानूनी</translation>
    </message>
    <message id="Terms of Service">
        <source></source>
        <translation>सेवा की शर्तें</translation>
    </message>
    <message id="Quality">
        <source></source>
        <translation>गुणवत्ता</translation>
    </message>
    <message id="Behavior">
        <source></source>
        <translation>व्यवहार</translation>
    </message>
    <message id="Haptic Feedback">
        <source></source>
        <translation>हैप्टिक फ़ीडबैक</translation>
    </message>
    <message id="Vibrate on record start/stop">
        <source></source>
        <translation>रिकॉर्डिंग शुरू/बंद होने पर वाइब्रेट करें</translation>
    </message>
    <message id="Delete Everything">
        <source></source>
        <translation>सब कुछ हटाएँ</translation>
    </message>
    <message id="Share Ombrin">
        <source></source>
        <translation>Ombrin शेयर करें</translation>
    </message>
    <message id="Rate Ombrin">
        <source></source>
        <translation>Ombrin को रेट करें</translation>
    </message>
    <message id="Preferences">
        <source></source>
        <translation>प्राथमिकताएँ</translation>
    </message>
    <message id="Theme">
        <source></source>
        <translation>थीम</translation>
    </message>
    <message id="App Language">
        <source></source>
        <translation>ऐप की भाषा</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>भाषा</translation>
    </message>
    <message id="Summary language">
        <source></source>
        <translation>सारांश की भाषा</translation>
    </message>
    <message id="Data">
        <source></source>
        <translation>डेटा</translation>
    </message>
    <message id="Recording">
        <source></source>
        <translation>रिकॉर्डिंग</translation>
    </message>
    <message id="Storage">
        <source></source>
        <translation>स्टोरेज</translation>
    </message>
    <message id="Support">
        <source></source>
        <translation>सहायता</translation>
    </message>
    <message id="Share feedback">
        <source></source>
        <translation>फ़ीडबैक दें</translation>
    </message>
    <message id="Report a bug">
        <source></source>
        <translation>बग की रिपोर्ट करें</translation>
    </message>
    <message id="Help Center">
        <source></source>
        <translation>सहायता केंद्र</translation>
    </message>
    <message id="Account">
        <source></source>
        <translation>खाता</translation>
    </message>
    <message id="Permanently removes all your notes, transcripts, and usage history from this device and our servers. This cannot be undone. Your Device ID for support requests is in Help Center.">
        <source></source>
        <translation>इस डिवाइस और हमारे सर्वर से आपके सभी नोट, ट्रांसक्रिप्ट और उपयोग इतिहास स्थायी रूप से हटा देता है। इसे पूर्ववत नहीं किया जा सकता। सहायता अनुरोधों के लिए आपका डिवाइस ID सहायता केंद्र में है।</translation>
    </message>
    <message id="Delete All My Data">
        <source></source>
        <translation>मेरा सारा डेटा हटाएँ</translation>
    </message>
    <message id="Back up &amp; sync notes">
        <source></source>
        <translation>नोट का बैकअप और सिंक करें</translation>
    </message>
    <message id="Transcripts and summaries only — audio stays on this device">
        <source></source>
        <translation>केवल ट्रांसक्रिप्ट और सारांश — ऑडियो इसी डिवाइस पर रहता है</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>सिंक हो रहा है…</translation>
    </message>
    <message id="Sync Now">
        <source></source>
        <translation>अभी सिंक करें</translation>
    </message>
    <message id="Sign out of Ombrin?">
        <source></source>
        <translation>Ombrin से साइन आउट करें?</translation>
    </message>
    <message id="Your notes stay on this device. This device continues as a guest.">
        <source></source>
        <translation>आपके नोट इसी डिवाइस पर रहेंगे। यह डिवाइस मेहमान के रूप में चलता रहेगा।</translation>
    </message>
    <message id="Sign Out">
        <source></source>
        <translation>साइन आउट करें</translation>
    </message>
    <message id="Delete all your data?">
        <source></source>
        <translation>आपका सारा डेटा हटाएँ?</translation>
    </message>
    <message id="This will permanently delete:&#xA;&#xA;• All your notes and transcripts on this device&#xA;• Your anonymous account and usage history on our servers&#xA;&#xA;This cannot be undone.">
        <source></source>
        <translation>इससे स्थायी रूप से हट जाएगा:

• इस डिवाइस पर आपके सभी नोट और ट्रांसक्रिप्ट
• हमारे सर्वर पर आपका अनाम खाता और उपयोग इतिहास

इसे पूर्ववत नहीं किया जा सकता।</translation>
    </message>
    <message id="Data Deleted">
        <source></source>
        <translation>डेटा हटा दिया गया</translation>
    </message>
    <message id="Could Not Delete">
        <source></source>
        <translation>हटाया नहीं जा सका</translation>
    </message>
    <message id="Link Copied">
        <source></source>
        <translation>लिंक कॉपी हो गया</translation>
    </message>
    <message id="The Ombrin web address is on the clipboard. Paste it anywhere to share it.">
        <source></source>
        <translation>Ombrin का वेब पता क्लिपबोर्ड पर है। शेयर करने के लिए इसे कहीं भी पेस्ट करें।</translation>
    </message>
    <message id="The language your AI summaries are written in. “Match recording” uses whatever language was spoken or imported — pick a specific language to always get summaries in it.">
        <source></source>
        <translation>वह भाषा जिसमें आपके AI सारांश लिखे जाते हैं। “रिकॉर्डिंग जैसी” वही भाषा इस्तेमाल करती है जो बोली या इंपोर्ट की गई थी — हमेशा किसी खास भाषा में सारांश पाने के लिए वह भाषा चुनें।</translation>
    </message>
    <message id="Sync Theme">
        <source></source>
        <translation>थीम सिंक करें</translation>
    </message>
    <message id="Sync your theme across devices">
        <source></source>
        <translation>अपनी थीम सभी डिवाइस पर सिंक करें</translation>
    </message>
    <message id="Dark Mode">
        <source></source>
        <translation>डार्क मोड</translation>
    </message>
    <message id="Use a dark appearance for Ombrin">
        <source></source>
        <translation>Ombrin के लिए डार्क रूप इस्तेमाल करें</translation>
    </message>
    <message id="Search languages">
        <source></source>
        <translation>भाषाएँ खोजें</translation>
    </message>
    <message id="Share AI Result">
        <source></source>
        <translation>AI परिणाम शेयर करें</translation>
    </message>
    <message id="Generating Word file…">
        <source></source>
        <translation>Word फ़ाइल बना रहा है…</translation>
    </message>
    <message id="Export Failed">
        <source></source>
        <translation>एक्सपोर्ट विफल रहा</translation>
    </message>
    <message id="Save As…">
        <source></source>
        <translation>इस रूप में सहेजें…</translation>
    </message>
    <message id="Open With Default App">
        <source></source>
        <translation>डिफ़ॉल्ट ऐप से खोलें</translation>
    </message>
    <message id="%n messages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n संदेश</numerusform>
            <numerusform>%n संदेश</numerusform>
        </translation>
    </message>
    <message id="%n notes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n नोट</numerusform>
            <numerusform>%n नोट</numerusform>
        </translation>
    </message>
    <message id="Favorites">
        <source></source>
        <translation>पसंदीदा</translation>
    </message>
    <message id="Summary">
        <source></source>
        <translation>सारांश</translation>
    </message>
    <message id="Rewrite">
        <source></source>
        <translation>दोबारा लिखें</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>पूछें</translation>
    </message>
    <message id="Custom">
        <source></source>
        <translation>कस्टम</translation>
    </message>
    <message id="Click + to add instructions">
        <source></source>
        <translation>निर्देश जोड़ने के लिए + पर क्लिक करें</translation>
    </message>
    <message id="Professional">
        <source></source>
        <translation>पेशेवर</translation>
    </message>
    <message id="Polished and work-ready">
        <source></source>
        <translation>सुघड़ और काम के लिए तैयार</translation>
    </message>
    <message id="Casual">
        <source></source>
        <translation>अनौपचारिक</translation>
    </message>
    <message id="Relaxed and conversational">
        <source></source>
        <translation>सहज और बातचीत जैसा</translation>
    </message>
    <message id="Concise">
        <source></source>
        <translation>संक्षिप्त</translation>
    </message>
    <message id="Brief, no fluff">
        <source></source>
        <translation>छोटा, बिना फ़ालतू बातों के</translation>
    </message>
    <message id="Descriptive">
        <source></source>
        <translation>वर्णनात्मक</translation>
    </message>
    <message id="Rich and detailed">
        <source></source>
        <translation>भरपूर और विस्तृत</translation>
    </message>
    <message id="Technical">
        <source></source>
        <translation>तकनीकी</translation>
    </message>
    <message id="Precise and domain-accurate">
        <source></source>
        <translation>सटीक और विषय के अनुरूप</translation>
    </message>
    <message id="Formal email">
        <source></source>
        <translation>औपचारिक ईमेल</translation>
    </message>
    <message id="Email-ready and formal">
        <source></source>
        <translation>औपचारिक और भेजने के लिए तैयार</translation>
    </message>
    <message id="Academic">
        <source></source>
        <translation>अकादमिक</translation>
    </message>
    <message id="Scholarly and structured">
        <source></source>
        <translation>विद्वत्तापूर्ण और व्यवस्थित</translation>
    </message>
    <message id="Journal">
        <source></source>
        <translation>डायरी</translation>
    </message>
    <message id="Reflective, first-person">
        <source></source>
        <translation>आत्मचिंतनशील, प्रथम पुरुष में</translation>
    </message>
    <message id="Social post">
        <source></source>
        <translation>सोशल पोस्ट</translation>
    </message>
    <message id="Punchy and shareable">
        <source></source>
        <translation>असरदार और शेयर करने लायक</translation>
    </message>
    <message id="Formal and precise">
        <source></source>
        <translation>औपचारिक और सटीक</translation>
    </message>
    <message id="Medical">
        <source></source>
        <translation>चिकित्सा</translation>
    </message>
    <message id="Clinical and precise">
        <source></source>
        <translation>क्लिनिकल और सटीक</translation>
    </message>
    <message id="Quick summary">
        <source></source>
        <translation>झटपट सारांश</translation>
    </message>
    <message id="A few tight sentences">
        <source></source>
        <translation>कुछ कसे हुए वाक्य</translation>
    </message>
    <message id="Detailed">
        <source></source>
        <translation>विस्तृत</translation>
    </message>
    <message id="Full breakdown by topic">
        <source></source>
        <translation>विषय के अनुसार पूरा विवरण</translation>
    </message>
    <message id="Bullet points">
        <source></source>
        <translation>बुलेट पॉइंट</translation>
    </message>
    <message id="Key points as a list">
        <source></source>
        <translation>मुख्य बातें सूची में</translation>
    </message>
    <message id="Meeting minutes">
        <source></source>
        <translation>मीटिंग का कार्यवृत्त</translation>
    </message>
    <message id="Ready-to-send follow-up">
        <source></source>
        <translation>भेजने के लिए तैयार फ़ॉलो-अप</translation>
    </message>
    <message id="Action items">
        <source></source>
        <translation>करने योग्य काम</translation>
    </message>
    <message id="Tasks and commitments">
        <source></source>
        <translation>काम और वादे</translation>
    </message>
    <message id="Rephrase">
        <source></source>
        <translation>दूसरे शब्दों में लिखें</translation>
    </message>
    <message id="Same meaning, fresh wording">
        <source></source>
        <translation>वही अर्थ, नए शब्द</translation>
    </message>
    <message id="Add structure">
        <source></source>
        <translation>संरचना जोड़ें</translation>
    </message>
    <message id="Headings and sections">
        <source></source>
        <translation>शीर्षक और अनुभाग</translation>
    </message>
    <message id="Professional tone">
        <source></source>
        <translation>पेशेवर लहजा</translation>
    </message>
    <message id="Polished and formal">
        <source></source>
        <translation>सुघड़ और औपचारिक</translation>
    </message>
    <message id="Fix grammar">
        <source></source>
        <translation>व्याकरण सुधारें</translation>
    </message>
    <message id="Clean up errors only">
        <source></source>
        <translation>सिर्फ़ गलतियाँ सुधारें</translation>
    </message>
    <message id="Simplify">
        <source></source>
        <translation>सरल बनाएँ</translation>
    </message>
    <message id="Plainer, easier to read">
        <source></source>
        <translation>सरल, पढ़ने में आसान</translation>
    </message>
    <message id="e.g. Weekly Recap">
        <source></source>
        <translation>जैसे, साप्ताहिक सार</translation>
    </message>
    <message id="NAME">
        <source></source>
        <translation>नाम</translation>
    </message>
    <message id="What this tool does">
        <source></source>
        <translation>यह टूल क्या करता है</translation>
    </message>
    <message id="DESCRIPTION (OPTIONAL)">
        <source></source>
        <translation>विवरण (वैकल्पिक)</translation>
    </message>
    <message id="ADD INSTRUCTIONS">
        <source></source>
        <translation>निर्देश जोड़ें</translation>
    </message>
    <message id="WRITING STYLE (OPTIONAL)">
        <source></source>
        <translation>लेखन शैली (वैकल्पिक)</translation>
    </message>
    <message id="Match recording">
        <source></source>
        <translation>रिकॉर्डिंग जैसी</translation>
    </message>
    <message id="Shortest">
        <source></source>
        <translation>सबसे छोटा</translation>
    </message>
    <message id="Short">
        <source></source>
        <translation>छोटा</translation>
    </message>
    <message id="Medium">
        <source></source>
        <translation>मध्यम</translation>
    </message>
    <message id="Long">
        <source></source>
        <translation>लंबा</translation>
    </message>
    <message id="Longest">
        <source></source>
        <translation>सबसे लंबा</translation>
    </message>
    <message id="Capture live audio now">
        <source></source>
        <translation>अभी लाइव ऑडियो रिकॉर्ड करें</translation>
    </message>
    <message id="Live transcript with speakers">
        <source></source>
        <translation>वक्ताओं के साथ लाइव ट्रांसक्रिप्ट</translation>
    </message>
    <message id="Voice memos, meetings, m4a, mp3…">
        <source></source>
        <translation>वॉइस मेमो, मीटिंग, m4a, mp3…</translation>
    </message>
    <message id="We'll pull the audio track out">
        <source></source>
        <translation>हम ऑडियो ट्रैक निकाल लेंगे</translation>
    </message>
    <message id="Import podcast">
        <source></source>
        <translation>पॉडकास्ट इंपोर्ट करें</translation>
    </message>
    <message id="Search any show &amp; episode">
        <source></source>
        <translation>कोई भी शो और एपिसोड खोजें</translation>
    </message>
    <message id="Video link">
        <source></source>
        <translation>वीडियो लिंक</translation>
    </message>
    <message id="Paste a URL, get the transcript">
        <source></source>
        <translation>URL पेस्ट करें, ट्रांसक्रिप्ट पाएँ</translation>
    </message>
    <message id="ICON">
        <source></source>
        <translation>आइकन</translation>
    </message>
    <message id="COLOR">
        <source></source>
        <translation>रंग</translation>
    </message>
    <message id="Import from Video">
        <source></source>
        <translation>वीडियो से इंपोर्ट करें</translation>
    </message>
    <message id="Import from Podcast">
        <source></source>
        <translation>पॉडकास्ट से इंपोर्ट करें</translation>
    </message>
    <message id="Paste a video link. We'll pull its captions and turn them into a note — the video needs to have captions.">
        <source></source>
        <translation>वीडियो लिंक पेस्ट करें। हम उसके कैप्शन लेकर उन्हें नोट में बदल देंगे — वीडियो में कैप्शन होने चाहिए।</translation>
    </message>
    <message id="Paste an Apple Podcasts episode link or an RSS feed URL. We'll transcribe it in the background — the note appears now and fills in when it's ready.">
        <source></source>
        <translation>Apple Podcasts एपिसोड का लिंक या RSS फ़ीड URL पेस्ट करें। हम उसे बैकग्राउंड में ट्रांसक्राइब करेंगे — नोट अभी दिखेगा और तैयार होने पर भर जाएगा।</translation>
    </message>
    <message id="VIDEO LINK">
        <source></source>
        <translation>वीडियो लिंक</translation>
    </message>
    <message id="PODCAST URL">
        <source></source>
        <translation>पॉडकास्ट URL</translation>
    </message>
    <message id="Too many imports right now. Please try again in a moment.">
        <source></source>
        <translation>अभी बहुत ज़्यादा इंपोर्ट चल रहे हैं। कृपया थोड़ी देर में फिर से कोशिश करें।</translation>
    </message>
    <message id="We couldn't find that video. Check the link and try again.">
        <source></source>
        <translation>हमें वह वीडियो नहीं मिला। लिंक जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message id="Something went wrong. Please try again in a moment.">
        <source></source>
        <translation>कुछ गड़बड़ हो गई। कृपया थोड़ी देर में फिर से कोशिश करें।</translation>
    </message>
    <message id="Importing…">
        <source></source>
        <translation>इंपोर्ट हो रहा है…</translation>
    </message>
    <message id="Submitting…">
        <source></source>
        <translation>भेजा जा रहा है…</translation>
    </message>
    <message id="Edit title">
        <source></source>
        <translation>शीर्षक संपादित करें</translation>
    </message>
    <message id="Move">
        <source></source>
        <translation>ले जाएँ</translation>
    </message>
    <message id="More">
        <source></source>
        <translation>और</translation>
    </message>
    <message id="Transcription failed — click to retry">
        <source></source>
        <translation>ट्रांसक्रिप्शन विफल रहा — फिर से कोशिश करने के लिए क्लिक करें</translation>
    </message>
    <message id="Click the record button, or import audio or video above.">
        <source></source>
        <translation>रिकॉर्ड बटन पर क्लिक करें, या ऊपर से ऑडियो या वीडियो इंपोर्ट करें।</translation>
    </message>
    <message id="RECOVERING">
        <source></source>
        <translation>रिकवर हो रहा है</translation>
    </message>
    <message id="CONNECTING">
        <source></source>
        <translation>कनेक्ट हो रहा है</translation>
    </message>
    <message id="PAUSED">
        <source></source>
        <translation>रुका हुआ</translation>
    </message>
    <message id="RECORDING">
        <source></source>
        <translation>रिकॉर्ड हो रहा है</translation>
    </message>
    <message id="Saving…">
        <source></source>
        <translation>सहेजा जा रहा है…</translation>
    </message>
    <message id="Joining the meeting…">
        <source></source>
        <translation>मीटिंग में शामिल हो रहा है…</translation>
    </message>
    <message id="Waiting to be let in…">
        <source></source>
        <translation>अंदर आने की अनुमति का इंतज़ार…</translation>
    </message>
    <message id="In the meeting — taking notes">
        <source></source>
        <translation>मीटिंग में — नोट ले रहा है</translation>
    </message>
    <message id="Meeting ended">
        <source></source>
        <translation>मीटिंग खत्म हुई</translation>
    </message>
    <message id="Couldn't join">
        <source></source>
        <translation>शामिल नहीं हो सके</translation>
    </message>
    <message id="Save &amp; close">
        <source></source>
        <translation>सहेजें और बंद करें</translation>
    </message>
    <message id="Leave &amp; save">
        <source></source>
        <translation>छोड़ें और सहेजें</translation>
    </message>
    <message id="See your upcoming meetings here and join with one click.">
        <source></source>
        <translation>अपनी आने वाली मीटिंग यहाँ देखें और एक क्लिक में शामिल हों।</translation>
    </message>
    <message id="AI Chat">
        <source></source>
        <translation>AI चैट</translation>
    </message>
    <message id="Paragraph">
        <source></source>
        <translation>अनुच्छेद</translation>
    </message>
    <message id="Bullets">
        <source></source>
        <translation>बुलेट</translation>
    </message>
    <message id="Quick sync — where are we on the launch?">
        <source></source>
        <translation>एक छोटी-सी बात — लॉन्च कहाँ तक पहुँचा?</translation>
    </message>
    <message id="Design's done. Shipping the build tonight.">
        <source></source>
        <translation>डिज़ाइन हो गया। बिल्ड आज रात जारी करेंगे।</translation>
    </message>
    <message id="I'll take the release notes.">
        <source></source>
        <translation>रिलीज़ नोट मैं लिखूँगा।</translation>
    </message>
    <message id="Launch Planning — Sprint 12">
        <source></source>
        <translation>लॉन्च की योजना — स्प्रिंट 12</translation>
    </message>
    <message id="confirm launch date with the team">
        <source></source>
        <translation>टीम के साथ लॉन्च की तारीख पक्की करें</translation>
    </message>
    <message id="ship tonight's build to TestFlight">
        <source></source>
        <translation>आज रात का बिल्ड TestFlight पर भेजें</translation>
    </message>
    <message id="draft release notes by Friday">
        <source></source>
        <translation>शुक्रवार तक रिलीज़ नोट का मसौदा बनाएँ</translation>
    </message>
    <message id="book the launch retro for Tuesday">
        <source></source>
        <translation>मंगलवार के लिए लॉन्च रेट्रो तय करें</translation>
    </message>
    <message id="share the pricing update with sales">
        <source></source>
        <translation>कीमतों का अपडेट सेल्स टीम से साझा करें</translation>
    </message>
    <message id="Summary, action items, and a chat-able transcript — from recordings, podcasts, files, or links. In 70+ languages.">
        <source></source>
        <translation>सारांश, करने योग्य काम, और ऐसा ट्रांसक्रिप्ट जिससे चैट कर सकें — रिकॉर्डिंग, पॉडकास्ट, फ़ाइलों या लिंक से। 70+ भाषाओं में।</translation>
    </message>
    <message id="App Store search">
        <source></source>
        <translation>ऐप स्टोर में खोज</translation>
    </message>
    <message id="Friend or colleague">
        <source></source>
        <translation>दोस्त या सहकर्मी</translation>
    </message>
    <message id="Google / web search">
        <source></source>
        <translation>Google / वेब खोज</translation>
    </message>
    <message id="Podcast or newsletter">
        <source></source>
        <translation>पॉडकास्ट या न्यूज़लेटर</translation>
    </message>
    <message id="Somewhere else">
        <source></source>
        <translation>कहीं और</translation>
    </message>
    <message id="Meetings &amp; work">
        <source></source>
        <translation>मीटिंग और काम</translation>
    </message>
    <message id="Lectures &amp; study">
        <source></source>
        <translation>लेक्चर और पढ़ाई</translation>
    </message>
    <message id="Interviews">
        <source></source>
        <translation>इंटरव्यू</translation>
    </message>
    <message id="Podcasts">
        <source></source>
        <translation>पॉडकास्ट</translation>
    </message>
    <message id="Ideas &amp; voice memos">
        <source></source>
        <translation>विचार और वॉइस मेमो</translation>
    </message>
    <message id="Content creation">
        <source></source>
        <translation>कंटेंट बनाना</translation>
    </message>
    <message id="Journaling &amp; personal">
        <source></source>
        <translation>डायरी और निजी</translation>
    </message>
    <message id="Something else">
        <source></source>
        <translation>कुछ और</translation>
    </message>
    <message id="This helps us make Ombrin better for you.">
        <source></source>
        <translation>इससे हमें आपके लिए Ombrin को बेहतर बनाने में मदद मिलती है।</translation>
    </message>
    <message id="Transcription keeps working after you leave the app. One quiet ping when your note is done — no marketing, ever.">
        <source></source>
        <translation>ऐप छोड़ने के बाद भी ट्रांसक्रिप्शन चलता रहता है। नोट तैयार होने पर बस एक हल्की-सी सूचना — कभी कोई मार्केटिंग नहीं।</translation>
    </message>
    <message id="Sign in">
        <source></source>
        <translation>साइन इन करें</translation>
    </message>
    <message id="Waiting for the browser…">
        <source></source>
        <translation>ब्राउज़र का इंतज़ार…</translation>
    </message>
    <message id="You're signed in. You can close this tab and return to Ombrin.">
        <source></source>
        <translation>आप साइन इन हो गए हैं। आप यह टैब बंद करके Ombrin पर लौट सकते हैं।</translation>
    </message>
    <message id="This sign-in link doesn't belong to a running sign-in.">
        <source></source>
        <translation>यह साइन-इन लिंक किसी चल रहे साइन-इन से जुड़ा नहीं है।</translation>
    </message>
    <message id="It is safe to leave. We'll notify you when processing is complete (%1).">
        <source></source>
        <translation>आप यहाँ से जा सकते हैं। प्रोसेसिंग पूरी होने पर हम आपको सूचित करेंगे (%1)।</translation>
    </message>
    <message id="Leave — keep processing in the background">
        <source></source>
        <translation>छोड़ें — बैकग्राउंड में प्रोसेसिंग जारी रखें</translation>
    </message>
    <message id="All done!">
        <source></source>
        <translation>सब हो गया!</translation>
    </message>
    <message id="Your summary and transcript are ready!">
        <source></source>
        <translation>आपका सारांश और ट्रांसक्रिप्ट तैयार हैं!</translation>
    </message>
    <message id="Listening — your transcript will appear here when you finish">
        <source></source>
        <translation>सुन रहा है — आपके खत्म करने पर ट्रांसक्रिप्ट यहाँ दिखेगा</translation>
    </message>
    <message id="New Note">
        <source></source>
        <translation>नया नोट</translation>
    </message>
    <message id="Paused">
        <source></source>
        <translation>रुका हुआ</translation>
    </message>
    <message id="Click the mic to start recording">
        <source></source>
        <translation>रिकॉर्डिंग शुरू करने के लिए माइक पर क्लिक करें</translation>
    </message>
    <message id="Resume">
        <source></source>
        <translation>फिर से शुरू करें</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>रोकें</translation>
    </message>
    <message id="Microphone lost">
        <source></source>
        <translation>माइक्रोफ़ोन का कनेक्शन टूट गया</translation>
    </message>
    <message id="Save Recording">
        <source></source>
        <translation>रिकॉर्डिंग सहेजें</translation>
    </message>
    <message id="Not Now">
        <source></source>
        <translation>अभी नहीं</translation>
    </message>
    <message id="Recording stopped">
        <source></source>
        <translation>रिकॉर्डिंग रुक गई</translation>
    </message>
    <message id="Recording reached the 30-minute limit and is now processing.">
        <source></source>
        <translation>रिकॉर्डिंग 30 मिनट की सीमा तक पहुँच गई और अब प्रोसेस हो रही है।</translation>
    </message>
    <message id="Follow the system's language">
        <source></source>
        <translation>सिस्टम की भाषा अपनाएँ</translation>
    </message>
    <message id="Choose the language Ombrin's screens appear in. This is separate from your system's language and from the transcription language.">
        <source></source>
        <translation>चुनें कि Ombrin की स्क्रीन किस भाषा में दिखें। यह आपके सिस्टम की भाषा और ट्रांसक्रिप्शन की भाषा से अलग है।</translation>
    </message>
    <message id="Help us make Ombrin better">
        <source></source>
        <translation>Ombrin को बेहतर बनाने में हमारी मदद करें</translation>
    </message>
    <message id="We take your experience seriously and read every message. Whatever would make Ombrin work better for you - an idea, a frustration, a wish - we want to hear it.">
        <source></source>
        <translation>हम आपके अनुभव को गंभीरता से लेते हैं और हर संदेश पढ़ते हैं। जो भी चीज़ Ombrin को आपके लिए बेहतर बनाए — कोई विचार, कोई परेशानी, कोई इच्छा — हम सुनना चाहते हैं।</translation>
    </message>
    <message id="Your feedback">
        <source></source>
        <translation>आपका फ़ीडबैक</translation>
    </message>
    <message id="Tell us in your own words - the more specific, the more it helps.">
        <source></source>
        <translation>अपने शब्दों में बताएँ — जितना सटीक, उतनी ज़्यादा मदद।</translation>
    </message>
    <message id="Send feedback">
        <source></source>
        <translation>फ़ीडबैक भेजें</translation>
    </message>
    <message id="Your app version and device info are attached automatically - no personal data.">
        <source></source>
        <translation>आपके ऐप का वर्ज़न और डिवाइस की जानकारी अपने-आप जुड़ जाती है — कोई निजी डेटा नहीं।</translation>
    </message>
    <message id="Thanks - we got it">
        <source></source>
        <translation>धन्यवाद — हमें मिल गया</translation>
    </message>
    <message id="We read every message. Your feedback shapes what we build next.">
        <source></source>
        <translation>हम हर संदेश पढ़ते हैं। आपका फ़ीडबैक तय करता है कि हम आगे क्या बनाएँगे।</translation>
    </message>
    <message id="What went wrong?">
        <source></source>
        <translation>क्या गड़बड़ हुई?</translation>
    </message>
    <message id="Pick what best describes it — or choose “Something else” and tell us in your own words.">
        <source></source>
        <translation>जो सबसे सही लगे वह चुनें — या “कुछ और” चुनें और अपने शब्दों में बताएँ।</translation>
    </message>
    <message id="Details (optional)">
        <source></source>
        <translation>विवरण (वैकल्पिक)</translation>
    </message>
    <message id="Describe what happened — and the steps to reproduce it, if you can.">
        <source></source>
        <translation>बताएँ कि क्या हुआ — और हो सके तो उसे दोहराने के चरण भी।</translation>
    </message>
    <message id="Send report">
        <source></source>
        <translation>रिपोर्ट भेजें</translation>
    </message>
    <message id="Your app version and device info are attached automatically to help us debug — no personal data.">
        <source></source>
        <translation>डीबग करने में हमारी मदद के लिए आपके ऐप का वर्ज़न और डिवाइस की जानकारी अपने-आप जुड़ जाती है — कोई निजी डेटा नहीं।</translation>
    </message>
    <message id="Thanks — we got it">
        <source></source>
        <translation>धन्यवाद — हमें मिल गया</translation>
    </message>
    <message id="We read every report. If we need more detail, we'll reach out.">
        <source></source>
        <translation>हम हर रिपोर्ट पढ़ते हैं। ज़्यादा जानकारी चाहिए होगी तो हम आपसे संपर्क करेंगे।</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>विवरण</translation>
    </message>
    <message id="Smaller files, good for voice memos">
        <source></source>
        <translation>छोटी फ़ाइलें, वॉइस मेमो के लिए अच्छी</translation>
    </message>
    <message id="Balanced quality &amp; size (recommended)">
        <source></source>
        <translation>संतुलित गुणवत्ता और आकार (सुझाया गया)</translation>
    </message>
    <message id="Best quality, larger files">
        <source></source>
        <translation>सबसे अच्छी गुणवत्ता, बड़ी फ़ाइलें</translation>
    </message>
    <message id="Your data has been deleted. The app will restart fresh.">
        <source></source>
        <translation>आपका डेटा हटा दिया गया है। ऐप नए सिरे से शुरू होगा।</translation>
    </message>
    <message id="Your data has been deleted from this device. Our servers did not accept this device's session, so the deletion there could not be confirmed. The app will restart fresh.">
        <source></source>
        <translation>आपका डेटा इस डिवाइस से हटा दिया गया है। हमारे सर्वर ने इस डिवाइस का सत्र स्वीकार नहीं किया, इसलिए वहाँ हटाए जाने की पुष्टि नहीं हो सकी। ऐप नए सिरे से शुरू होगा।</translation>
    </message>
    <message id="Your data has been deleted from this device. This device had no session with our servers, so nothing could be deleted there. The app will restart fresh.">
        <source></source>
        <translation>आपका डेटा इस डिवाइस से हटा दिया गया है। इस डिवाइस का हमारे सर्वर के साथ कोई सत्र नहीं था, इसलिए वहाँ कुछ भी हटाया नहीं जा सका। ऐप नए सिरे से शुरू होगा।</translation>
    </message>
    <message id="High">
        <source></source>
        <translation>उच्च</translation>
    </message>
    <message id="Auto-detect">
        <source></source>
        <translation>अपने-आप पहचानें</translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>मानक</translation>
    </message>
    <message id="Ultra">
        <source></source>
        <translation>अल्ट्रा</translation>
    </message>
    <message id="Version %1 (%2)">
        <source></source>
        <translation>वर्ज़न %1 (%2)</translation>
    </message>
    <message id="Welcome">
        <source></source>
        <translation>स्वागत है</translation>
    </message>
    <message id="Click to sign in or create account">
        <source></source>
        <translation>साइन इन करने या खाता बनाने के लिए क्लिक करें</translation>
    </message>
    <message id="AI Result">
        <source></source>
        <translation>AI परिणाम</translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>टेक्स्ट</translation>
    </message>
    <message id="Plain text (.txt)">
        <source></source>
        <translation>सादा टेक्स्ट (.txt)</translation>
    </message>
    <message id="PDF">
        <source></source>
        <translation>PDF</translation>
    </message>
    <message id="PDF document (.pdf)">
        <source></source>
        <translation>PDF दस्तावेज़ (.pdf)</translation>
    </message>
    <message id="Word">
        <source></source>
        <translation>Word</translation>
    </message>
    <message id="Word document (.docx)">
        <source></source>
        <translation>Word दस्तावेज़ (.docx)</translation>
    </message>
    <message id="Copy to clipboard">
        <source></source>
        <translation>क्लिपबोर्ड पर कॉपी करें</translation>
    </message>
    <message id="Share Audio">
        <source></source>
        <translation>ऑडियो शेयर करें</translation>
    </message>
    <message id="Original recording (.m4a)">
        <source></source>
        <translation>मूल रिकॉर्डिंग (.m4a)</translation>
    </message>
    <message id="Quick Actions">
        <source></source>
        <translation>झटपट कार्रवाइयाँ</translation>
    </message>
    <message id="Enter the 6-digit code we sent to %1. It's valid for 10 minutes.">
        <source></source>
        <translation>%1 पर भेजा गया 6 अंकों का कोड दर्ज करें। यह 10 मिनट तक मान्य है।</translation>
    </message>
    <message id="New folder">
        <source></source>
        <translation>नया फ़ोल्डर</translation>
    </message>
    <message id="Folders">
        <source></source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>खोजें</translation>
    </message>
    <message id="Clear search">
        <source></source>
        <translation>खोज साफ़ करें</translation>
    </message>
    <message id="Close search">
        <source></source>
        <translation>खोज बंद करें</translation>
    </message>
    <message id="The recording, its transcript and its summary will be deleted. This can't be undone.">
        <source></source>
        <translation>रिकॉर्डिंग, उसका ट्रांसक्रिप्ट और सारांश हटा दिए जाएँगे। इसे पूर्ववत नहीं किया जा सकता।</translation>
    </message>
    <message id="Couldn’t Save">
        <source></source>
        <translation>सहेजा नहीं जा सका</translation>
    </message>
    <message id="“%1” could not be saved: %2">
        <source></source>
        <translation>“%1” सहेजा नहीं जा सका: %2</translation>
    </message>
    <message id="Couldn’t Open">
        <source></source>
        <translation>खोला नहीं जा सका</translation>
    </message>
    <message id="No application could open “%1”.">
        <source></source>
        <translation>कोई भी ऐप्लिकेशन “%1” को खोल नहीं सका।</translation>
    </message>
    <message id="This note is still being transcribed. AI tools can run once its transcript is ready.">
        <source></source>
        <translation>यह नोट अभी ट्रांसक्राइब हो रहा है। ट्रांसक्रिप्ट तैयार होने पर AI टूल चल सकेंगे।</translation>
    </message>
    <message id="The transcription of this note failed, so AI tools have no transcript to work on. Try Again first.">
        <source></source>
        <translation>इस नोट का ट्रांसक्रिप्शन विफल रहा, इसलिए AI टूल के पास काम करने के लिए कोई ट्रांसक्रिप्ट नहीं है। पहले &quot;फिर से कोशिश करें&quot; दबाएँ।</translation>
    </message>
    <message id="Back to AI Tools">
        <source></source>
        <translation>AI टूल पर वापस जाएँ</translation>
    </message>
    <message id="AI">
        <source></source>
        <translation>AI</translation>
    </message>
    <message id="MICROPHONE LOST">
        <source></source>
        <translation>माइक्रोफ़ोन का कनेक्शन टूट गया</translation>
    </message>
    <message id="READY">
        <source></source>
        <translation>तैयार</translation>
    </message>
    <message id="End the meeting?">
        <source></source>
        <translation>मीटिंग खत्म करें?</translation>
    </message>
    <message id="Closing Ombrin ends the meeting in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Ombrin बंद करने से चल रही मीटिंग खत्म हो जाएगी। जो रिकॉर्ड हुआ उसे सेव करें या हटा दें?</translation>
    </message>
    <message id="Save and Close">
        <source></source>
        <translation>सेव करें और बंद करें</translation>
    </message>
    <message id="Your note is ready.">
        <source></source>
        <translation>आपका नोट तैयार है।</translation>
    </message>
    <message id="“%1” is ready.">
        <source></source>
        <translation>“%1” तैयार है।</translation>
    </message>
    <message id="Transcript ready">
        <source></source>
        <translation>ट्रांसक्रिप्ट तैयार है</translation>
    </message>
    <message id="Quick Record">
        <source></source>
        <translation>झटपट रिकॉर्ड</translation>
    </message>
    <message id="Click to instantly start recording a voice note.">
        <source></source>
        <translation>वॉइस नोट तुरंत रिकॉर्ड करना शुरू करने के लिए क्लिक करें।</translation>
    </message>
    <message id="Latest note">
        <source></source>
        <translation>नवीनतम नोट</translation>
    </message>
    <message id="No notes yet.&#xA;Tap record to start!">
        <source></source>
        <translation>अभी कोई नोट नहीं है।
शुरू करने के लिए रिकॉर्ड पर टैप करें!</translation>
    </message>
    <message id="Click to">
        <source></source>
        <translation>क्लिक करें और</translation>
    </message>
    <message id="New Folder…">
        <source></source>
        <translation>नया फ़ोल्डर…</translation>
    </message>
    <message id="By continuing, you agree to our %1Terms of Use%2 and %3Privacy Policy%4.">
        <source></source>
        <translation>जारी रखकर, आप हमारी %1उपयोग की शर्तों%2 और %3गोपनीयता नीति%4 से सहमत होते हैं।</translation>
    </message>
    <message id="Where did you&#xA;hear about Ombrin?">
        <source></source>
        <translation>आपने Ombrin के बारे में
कहाँ सुना?</translation>
    </message>
    <message id="What will you&#xA;use Ombrin for?">
        <source></source>
        <translation>आप Ombrin का
इस्तेमाल किसलिए करेंगे?</translation>
    </message>
    <message id="Hit record.&#xA;Every word, captured.">
        <source></source>
        <translation>रिकॉर्ड दबाइए।
हर शब्द दर्ज।</translation>
    </message>
    <message id="The meeting ends.&#xA;The notes are done.">
        <source></source>
        <translation>मीटिंग खत्म होती है।
नोट तैयार हैं।</translation>
    </message>
    <message id="Know the moment&#xA;your notes are ready.">
        <source></source>
        <translation>जैसे ही आपके नोट तैयार हों,
आपको पता चल जाए।</translation>
    </message>
    <message id="Ask AI: “What’s blocking the launch?”">
        <source></source>
        <translation>AI से पूछें: “लॉन्च में क्या रुकावट है?”</translation>
    </message>
    <message id="Your settings couldn’t be read and were reset. The old file was kept beside it as “%1”.">
        <source></source>
        <translation>आपकी सेटिंग्स पढ़ी नहीं जा सकीं, इसलिए उन्हें रीसेट कर दिया गया। पुरानी फ़ाइल उसी जगह “%1” नाम से रखी गई है।</translation>
    </message>
    <message id="More tabs">
        <source></source>
        <translation>और टैब</translation>
    </message>
    <message id="Previous tabs">
        <source></source>
        <translation>पिछले टैब</translation>
    </message>
    <message id="Something went wrong. Please check your connection and try again.">
        <source></source>
        <translation>कुछ गड़बड़ हो गई। कृपया अपना कनेक्शन जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message id="Please enter a valid email address.">
        <source></source>
        <translation>कृपया एक मान्य ईमेल पता दर्ज करें।</translation>
    </message>
    <message id="Please enter your first name.">
        <source></source>
        <translation>कृपया अपना पहला नाम दर्ज करें।</translation>
    </message>
    <message id="Password must be at least 8 characters.">
        <source></source>
        <translation>पासवर्ड कम से कम 8 अक्षरों का होना चाहिए।</translation>
    </message>
    <message id="Please enter your password.">
        <source></source>
        <translation>कृपया अपना पासवर्ड दर्ज करें।</translation>
    </message>
    <message id="Email or password is incorrect.">
        <source></source>
        <translation>ईमेल या पासवर्ड गलत है।</translation>
    </message>
    <message id="Google sign-in didn't complete. Please try again.">
        <source></source>
        <translation>Google से साइन इन पूरा नहीं हुआ। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message id="Storage is unavailable — notes won’t be saved this session.">
        <source></source>
        <translation>स्टोरेज उपलब्ध नहीं है — इस सेशन में नोट्स सेव नहीं होंगे।</translation>
    </message>
    <message id="Your notes database was written by a newer version of Ombrin and was left as it is. Open it with that version — notes won’t be saved this session.">
        <source></source>
        <translation>आपका नोट्स डेटाबेस Ombrin के नए वर्शन से लिखा गया था, इसलिए उसे जैसा था वैसा ही छोड़ दिया गया। उसे उसी वर्शन में खोलें — इस सेशन में नोट्स सेव नहीं होंगे।</translation>
    </message>
    <message id="Cannot play while recording. Stop the recording first.">
        <source></source>
        <translation>रिकॉर्डिंग के दौरान चलाया नहीं जा सकता। पहले रिकॉर्डिंग रोकें।</translation>
    </message>
    <message id="Failed to prepare recorder.">
        <source></source>
        <translation>रिकॉर्डर तैयार नहीं हो सका।</translation>
    </message>
    <message id="Microphone access is off. Allow it in your desktop's sound or privacy settings to use live mode.">
        <source></source>
        <translation>माइक्रोफ़ोन की अनुमति बंद है। लाइव मोड इस्तेमाल करने के लिए अपने डेस्कटॉप की साउंड या प्राइवेसी सेटिंग में इसकी अनुमति दें।</translation>
    </message>
    <message id="The live transcription connection could not be opened.">
        <source></source>
        <translation>लाइव ट्रांसक्रिप्शन का कनेक्शन नहीं खुल सका।</translation>
    </message>
    <message id="The live transcription connection was closed.">
        <source></source>
        <translation>लाइव ट्रांसक्रिप्शन का कनेक्शन बंद हो गया।</translation>
    </message>
    <message id="You need to be signed in to use live mode.">
        <source></source>
        <translation>लाइव मोड इस्तेमाल करने के लिए आपको साइन इन करना होगा।</translation>
    </message>
    <message id="The microphone could not be started.">
        <source></source>
        <translation>माइक्रोफ़ोन शुरू नहीं हो सका।</translation>
    </message>
    <message id="Live transcription error">
        <source></source>
        <translation>लाइव ट्रांसक्रिप्शन में त्रुटि</translation>
    </message>
    <message id="The connection dropped and we couldn't recover the recording.">
        <source></source>
        <translation>कनेक्शन टूट गया और हम रिकॉर्डिंग वापस नहीं ला सके।</translation>
    </message>
    <message id="Microphone access is required. Please allow it in your desktop's sound or privacy settings.">
        <source></source>
        <translation>माइक्रोफ़ोन की अनुमति ज़रूरी है। कृपया अपने डेस्कटॉप की साउंड या प्राइवेसी सेटिंग में इसकी अनुमति दें।</translation>
    </message>
    <message id="The microphone was disconnected. What was recorded so far is kept — save it now, or reconnect a microphone and resume.">
        <source></source>
        <translation>माइक्रोफ़ोन डिस्कनेक्ट हो गया। अब तक जो रिकॉर्ड हुआ है वह सुरक्षित है — उसे अभी सेव करें, या माइक्रोफ़ोन फिर से जोड़कर जारी रखें।</translation>
    </message>
    <message id="No microphone is available yet. Reconnect one to resume, or save what was recorded.">
        <source></source>
        <translation>अभी कोई माइक्रोफ़ोन उपलब्ध नहीं है। जारी रखने के लिए एक माइक्रोफ़ोन जोड़ें, या जो रिकॉर्ड हुआ है उसे सेव करें।</translation>
    </message>
    <message id="No backend is configured.">
        <source></source>
        <translation>कोई सर्वर सेट नहीं है।</translation>
    </message>
    <message id="Transcription failed.">
        <source></source>
        <translation>ट्रांसक्रिप्शन विफल रहा।</translation>
    </message>
    <message id="The request timed out.">
        <source></source>
        <translation>अनुरोध का समय समाप्त हो गया।</translation>
    </message>
    <message id="The request was cancelled.">
        <source></source>
        <translation>अनुरोध रद्द कर दिया गया।</translation>
    </message>
    <message id="No transcript in your language for this video.">
        <source></source>
        <translation>इस वीडियो का आपकी भाषा में कोई ट्रांसक्रिप्ट नहीं है।</translation>
    </message>
    <message id="Invalid server URL">
        <source></source>
        <translation>सर्वर का पता अमान्य है</translation>
    </message>
    <message id="Invalid server response">
        <source></source>
        <translation>सर्वर का जवाब अमान्य है</translation>
    </message>
    <message id="Session expired. Please restart the app.">
        <source></source>
        <translation>सेशन समाप्त हो गया। कृपया ऐप को फिर से शुरू करें।</translation>
    </message>
    <message id="Service temporarily unavailable. Please try again later.">
        <source></source>
        <translation>सेवा अभी उपलब्ध नहीं है। कृपया बाद में फिर से कोशिश करें।</translation>
    </message>
    <message id="The import took too long. Please try again.">
        <source></source>
        <translation>इंपोर्ट में बहुत ज़्यादा समय लगा। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message id="The request could not be written: a number is not finite.">
        <source></source>
        <translation>अनुरोध लिखा नहीं जा सका: एक संख्या सीमित नहीं है।</translation>
    </message>
    <message id="The server's reply is not a JSON object.">
        <source></source>
        <translation>सर्वर का जवाब JSON ऑब्जेक्ट नहीं है।</translation>
    </message>
    <message id="No audio input device is available.">
        <source></source>
        <translation>कोई ऑडियो इनपुट उपलब्ध नहीं है।</translation>
    </message>
    <message id="The file could not be read as audio.">
        <source></source>
        <translation>फ़ाइल को ऑडियो के रूप में नहीं पढ़ा जा सका।</translation>
    </message>
    <message id="The file has no audio that can be played.">
        <source></source>
        <translation>फ़ाइल में चलाने लायक कोई ऑडियो नहीं है।</translation>
    </message>
    <message id="The file's audio cannot be decoded.">
        <source></source>
        <translation>फ़ाइल का ऑडियो डिकोड नहीं हो सकता।</translation>
    </message>
    <message id="The audio file could not be read to its end.">
        <source></source>
        <translation>ऑडियो फ़ाइल अंत तक पढ़ी नहीं जा सकी।</translation>
    </message>
    <message id="No audio output is available.">
        <source></source>
        <translation>कोई ऑडियो आउटपुट उपलब्ध नहीं है।</translation>
    </message>
    <message id="The file does not exist.">
        <source></source>
        <translation>फ़ाइल मौजूद नहीं है।</translation>
    </message>
    <message id="The file is not a readable audio file.">
        <source></source>
        <translation>यह फ़ाइल पढ़ने लायक ऑडियो फ़ाइल नहीं है।</translation>
    </message>
    <message id="The file holds no audio.">
        <source></source>
        <translation>फ़ाइल में कोई ऑडियो नहीं है।</translation>
    </message>
    <message id="The file has no audio track.">
        <source></source>
        <translation>फ़ाइल में कोई ऑडियो ट्रैक नहीं है।</translation>
    </message>
    <message id="The audio track cannot be decoded.">
        <source></source>
        <translation>ऑडियो ट्रैक डिकोड नहीं हो सकता।</translation>
    </message>
    <message id="No decoder">
        <source></source>
        <translation>कोई डिकोडर नहीं है</translation>
    </message>
    <message id="Decoder set-up failed">
        <source></source>
        <translation>डिकोडर सेट नहीं हो सका</translation>
    </message>
    <message id="The M4A writer could not be created">
        <source></source>
        <translation>M4A फ़ाइल नहीं बन सकी</translation>
    </message>
    <message id="No AAC encoder">
        <source></source>
        <translation>कोई AAC एनकोडर नहीं है</translation>
    </message>
    <message id="Encoder set-up failed">
        <source></source>
        <translation>एनकोडर सेट नहीं हो सका</translation>
    </message>
    <message id="The output file could not be written">
        <source></source>
        <translation>आउटपुट फ़ाइल लिखी नहीं जा सकी</translation>
    </message>
    <message id="Out of memory">
        <source></source>
        <translation>मेमोरी पर्याप्त नहीं है</translation>
    </message>
    <message id="Resampler set-up failed">
        <source></source>
        <translation>रीसैंपलर सेट नहीं हो सका</translation>
    </message>
    <message id="Resampling failed">
        <source></source>
        <translation>रीसैंपलिंग विफल रही</translation>
    </message>
    <message id="Encoding failed">
        <source></source>
        <translation>एनकोडिंग विफल रही</translation>
    </message>
    <message id="Decoding failed">
        <source></source>
        <translation>डिकोडिंग विफल रही</translation>
    </message>
    <message id="Reading the file failed">
        <source></source>
        <translation>फ़ाइल पढ़ी नहीं जा सकी</translation>
    </message>
    <message id="Google isn't configured.">
        <source></source>
        <translation>Google सेट नहीं है।</translation>
    </message>
    <message id="Sign-in was cancelled or failed.">
        <source></source>
        <translation>साइन इन रद्द हो गया या विफल रहा।</translation>
    </message>
    <message id="Couldn't get calendar access.">
        <source></source>
        <translation>कैलेंडर तक पहुँच नहीं मिल सकी।</translation>
    </message>
    <message id="Please reconnect your calendar.">
        <source></source>
        <translation>कृपया अपना कैलेंडर फिर से कनेक्ट करें।</translation>
    </message>
    <message id="Couldn't load your calendar.">
        <source></source>
        <translation>आपका कैलेंडर लोड नहीं हो सका।</translation>
    </message>
    <message id="No transcript came back for this recording.">
        <source></source>
        <translation>इस रिकॉर्डिंग का कोई ट्रांसक्रिप्ट वापस नहीं आया।</translation>
    </message>
    <message id="The live transcription ended before anything was heard.">
        <source></source>
        <translation>कुछ भी सुनाई देने से पहले ही लाइव ट्रांसक्रिप्शन खत्म हो गया।</translation>
    </message>
    <message id="Ombrin was closed before the meeting was transcribed.">
        <source></source>
        <translation>मीटिंग का ट्रांसक्रिप्शन होने से पहले Ombrin बंद हो गया।</translation>
    </message>
    <message id="Please check the link and try again.">
        <source></source>
        <translation>कृपया लिंक जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message id="Couldn't generate a summary. Please try again.">
        <source></source>
        <translation>सारांश नहीं बनाया जा सका। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message id="Couldn't generate a summary. Check your connection and try again.">
        <source></source>
        <translation>सारांश नहीं बनाया जा सका। अपना कनेक्शन जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message id="The summary came back empty. Please try again.">
        <source></source>
        <translation>सारांश खाली लौटा। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message id="This video has no audio track to transcribe.">
        <source></source>
        <translation>इस वीडियो में ट्रांसक्राइब करने के लिए कोई ऑडियो ट्रैक नहीं है।</translation>
    </message>
    <message id="Produced an empty audio file.">
        <source></source>
        <translation>बनी हुई ऑडियो फ़ाइल खाली है।</translation>
    </message>
    <message id="Export failed.">
        <source></source>
        <translation>एक्सपोर्ट विफल रहा।</translation>
    </message>
    <message id="Transcription failed: an unknown error occurred.">
        <source></source>
        <translation>ट्रांसक्रिप्शन विफल रहा: एक अज्ञात त्रुटि हुई।</translation>
    </message>
    <message id="This import took too long. Click to try again.">
        <source></source>
        <translation>इस इंपोर्ट में बहुत ज़्यादा समय लगा। फिर से कोशिश करने के लिए क्लिक करें।</translation>
    </message>
    <message id="Podcast transcription failed.">
        <source></source>
        <translation>पॉडकास्ट का ट्रांसक्रिप्शन विफल रहा।</translation>
    </message>
    <message id="The audio file for this recording is missing, so it can't be transcribed again.">
        <source></source>
        <translation>इस रिकॉर्डिंग की ऑडियो फ़ाइल मौजूद नहीं है, इसलिए इसे फिर से ट्रांसक्राइब नहीं किया जा सकता।</translation>
    </message>
    <message id="Processing stopped when Ombrin closed. Click Try Again to transcribe it.">
        <source></source>
        <translation>Ombrin बंद होने पर प्रोसेसिंग रुक गई। ट्रांसक्राइब करने के लिए फिर से कोशिश करें पर क्लिक करें।</translation>
    </message>
    <message id="This recording was cut short when Ombrin closed. Click Try Again to transcribe it.">
        <source></source>
        <translation>Ombrin बंद होने पर यह रिकॉर्डिंग बीच में कट गई। ट्रांसक्राइब करने के लिए फिर से कोशिश करें पर क्लिक करें।</translation>
    </message>
    <message id="The audio output could not be opened.">
        <source></source>
        <translation>ऑडियो आउटपुट नहीं खुल सका।</translation>
    </message>
    <message id="The connection closed before the server replied.">
        <source></source>
        <translation>सर्वर के जवाब देने से पहले ही कनेक्शन बंद हो गया।</translation>
    </message>
    <message id="The audio libraries do not match this program.">
        <source></source>
        <translation>ऑडियो लाइब्रेरी इस प्रोग्राम से मेल नहीं खातीं।</translation>
    </message>
    <message id="The keyring is locked">
        <source></source>
        <translation>कीरिंग लॉक है</translation>
    </message>
    <message id="Transcription failed: %1">
        <source></source>
        <translation>ट्रांसक्रिप्शन विफल रहा: %1</translation>
    </message>
    <message id="Server error (%1): %2">
        <source></source>
        <translation>सर्वर त्रुटि (%1): %2</translation>
    </message>
    <message id="Failed to start recording: %1">
        <source></source>
        <translation>रिकॉर्डिंग शुरू नहीं हो सकी: %1</translation>
    </message>
    <message id="The audio file could not be opened. %1">
        <source></source>
        <translation>ऑडियो फ़ाइल नहीं खुल सकी। %1</translation>
    </message>
    <message id="Couldn't extract audio from the video. %1">
        <source></source>
        <translation>वीडियो से ऑडियो नहीं निकाला जा सका। %1</translation>
    </message>
    <message id="Couldn’t export Word file. %1">
        <source></source>
        <translation>Word फ़ाइल एक्सपोर्ट नहीं हो सकी। %1</translation>
    </message>
    <message id="Your recording was %1 — the limit is %2.">
        <source></source>
        <translation>आपकी रिकॉर्डिंग %1 की थी — सीमा %2 है।</translation>
    </message>
    <message id="The extracted audio is too large (%1 MB). The limit is 25 MB — try a shorter clip.">
        <source></source>
        <translation>निकाला गया ऑडियो बहुत बड़ा है (%1 MB)। सीमा 25 MB है — कोई छोटी क्लिप आज़माएँ।</translation>
    </message>
    <message id="The file “%1” couldn’t be opened because there is no such file.">
        <source></source>
        <translation>फ़ाइल “%1” नहीं खुल सकी क्योंकि ऐसी कोई फ़ाइल नहीं है।</translation>
    </message>
    <message id="“%1” couldn’t be copied because an item with the same name already exists.">
        <source></source>
        <translation>“%1” कॉपी नहीं हो सका क्योंकि इसी नाम का एक आइटम पहले से मौजूद है।</translation>
    </message>
    <message id="“%1” couldn’t be copied: %2">
        <source></source>
        <translation>“%1” कॉपी नहीं हो सका: %2</translation>
    </message>
    <message id="The file “%1” couldn’t be opened: %2">
        <source></source>
        <translation>फ़ाइल “%1” नहीं खुल सकी: %2</translation>
    </message>
    <message id="The file “%1” couldn’t be read: %2">
        <source></source>
        <translation>फ़ाइल “%1” पढ़ी नहीं जा सकी: %2</translation>
    </message>
    <message id="Could not write %1">
        <source></source>
        <translation>%1 लिखा नहीं जा सका</translation>
    </message>
    <message id="The rewritten file could not replace the original (%1).">
        <source></source>
        <translation>दोबारा लिखी गई फ़ाइल मूल फ़ाइल की जगह नहीं ले सकी (%1)।</translation>
    </message>
    <message id="The audio libraries could not be loaded: %1">
        <source></source>
        <translation>ऑडियो लाइब्रेरी लोड नहीं हो सकीं: %1</translation>
    </message>
    <message id="The audio output stopped (error %1).">
        <source></source>
        <translation>ऑडियो आउटपुट रुक गया (त्रुटि %1)।</translation>
    </message>
    <message id="The audio input could not be opened (error %1).">
        <source></source>
        <translation>ऑडियो इनपुट नहीं खुल सका (त्रुटि %1)।</translation>
    </message>
    <message id="The file could not be opened as media (%1).">
        <source></source>
        <translation>फ़ाइल को मीडिया के रूप में नहीं खोला जा सका (%1)।</translation>
    </message>
    <message id="The file could not be read as media (%1).">
        <source></source>
        <translation>फ़ाइल को मीडिया के रूप में नहीं पढ़ा जा सका (%1)।</translation>
    </message>
    <message id="The audio's sample rate (%1 Hz) is not one audio uses.">
        <source></source>
        <translation>ऑडियो की सैंपल रेट (%1 Hz) इस्तेमाल नहीं की जा सकती।</translation>
    </message>
    <message id="The server's reply is not valid JSON (%1).">
        <source></source>
        <translation>सर्वर का जवाब मान्य JSON नहीं है (%1)।</translation>
    </message>
    <message id="The microphone did not respond.">
        <source></source>
        <translation>माइक्रोफ़ोन ने जवाब नहीं दिया।</translation>
    </message>
    <message id="Couldn't open the web browser.">
        <source></source>
        <translation>वेब ब्राउज़र नहीं खुल सका।</translation>
    </message>
    <message id="Couldn’t send your feedback. Please check your connection and try again.">
        <source></source>
        <translation>आपका फ़ीडबैक भेजा नहीं जा सका। अपना कनेक्शन जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message id="Couldn't send your report. Please check your connection and try again.">
        <source></source>
        <translation>आपकी रिपोर्ट भेजी नहीं जा सकी। अपना कनेक्शन जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message id="Unknown error">
        <source></source>
        <translation>अज्ञात त्रुटि</translation>
    </message>
    <message id="Your data has been deleted from our servers, but the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>आपका डेटा हमारे सर्वर से हटा दिया गया है, लेकिन इस डिवाइस के नोट्स नहीं हटाए जा सके। वे अभी भी यहीं हैं। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message id="Our servers did not accept this device's session, so the deletion there could not be confirmed, and the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>हमारे सर्वर ने इस डिवाइस का सेशन स्वीकार नहीं किया, इसलिए वहाँ हटाए जाने की पुष्टि नहीं हो सकी, और इस डिवाइस के नोट्स नहीं हटाए जा सके। वे अभी भी यहीं हैं। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message id="This device had no session with our servers, so nothing could be deleted there, and the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>इस डिवाइस का हमारे सर्वर पर कोई सेशन नहीं था, इसलिए वहाँ कुछ भी नहीं हटाया जा सका, और इस डिवाइस के नोट्स नहीं हटाए जा सके। वे अभी भी यहीं हैं। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message id="Could not delete your data. Please check your internet connection and try again.&#xA;&#xA;(%1)">
        <source></source>
        <translation>आपका डेटा हटाया नहीं जा सका। अपना इंटरनेट कनेक्शन जाँचें और फिर से कोशिश करें।

(%1)</translation>
    </message>
    <message id="Not synced yet">
        <source></source>
        <translation>अभी तक सिंक नहीं हुआ</translation>
    </message>
    <message id="Synced %1">
        <source></source>
        <translation>सिंक हुआ: %1</translation>
    </message>
    <message id="Couldn’t create the text file.">
        <source></source>
        <translation>टेक्स्ट फ़ाइल नहीं बन सकी।</translation>
    </message>
    <message id="Couldn’t create the PDF.">
        <source></source>
        <translation>PDF नहीं बन सकी।</translation>
    </message>
    <message id="%1 remaining (30 min limit)">
        <source></source>
        <translation>%1 बाकी (30 मिनट की सीमा)</translation>
    </message>
    <message id="This file has no audio to transcribe. It may be empty or not an audio file.">
        <source></source>
        <translation>इस फ़ाइल में ट्रांसक्राइब करने लायक कोई ऑडियो नहीं है। हो सकता है कि यह खाली हो या ऑडियो फ़ाइल न हो।</translation>
    </message>
    <message id="No audio is coming from the microphone. What was recorded so far is kept — save it now, or wait for the microphone to respond.">
        <source></source>
        <translation>माइक्रोफ़ोन से कोई ऑडियो नहीं आ रहा है। अब तक जो रिकॉर्ड हुआ वह सुरक्षित है — उसे अभी सेव करें, या माइक्रोफ़ोन के जवाब देने का इंतज़ार करें।</translation>
    </message>
    <message id="NO AUDIO">
        <source></source>
        <translation>कोई ऑडियो नहीं</translation>
    </message>
    <message id="End the recording?">
        <source></source>
        <translation>रिकॉर्डिंग खत्म करें?</translation>
    </message>
    <message id="Closing Ombrin ends the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Ombrin बंद करने से चल रही रिकॉर्डिंग खत्म हो जाएगी। जो रिकॉर्ड हुआ उसे सेव करें या हटा दें?</translation>
    </message>
    <message id="Small Size">
        <source></source>
        <translation>छोटा आकार</translation>
    </message>
    <message id="Medium Size">
        <source></source>
        <translation>मध्यम आकार</translation>
    </message>
    <message id="Remove Widget">
        <source></source>
        <translation>विजेट हटाएँ</translation>
    </message>
    <message id="Close Now">
        <source></source>
        <translation>अभी बंद करें</translation>
    </message>
    <message id="Ombrin will close when the meeting is saved and the recording is transcribed.">
        <source></source>
        <translation>मीटिंग सेव होने और रिकॉर्डिंग का ट्रांसक्रिप्शन पूरा होने पर Ombrin बंद हो जाएगा।</translation>
    </message>
    <message id="Ombrin will close when the meeting is saved.">
        <source></source>
        <translation>मीटिंग सेव होने पर Ombrin बंद हो जाएगा।</translation>
    </message>
    <message id="Ombrin will close when the recording is transcribed.">
        <source></source>
        <translation>रिकॉर्डिंग का ट्रांसक्रिप्शन पूरा होने पर Ombrin बंद हो जाएगा।</translation>
    </message>
    <message id="End the meeting and the recording?">
        <source></source>
        <translation>मीटिंग और रिकॉर्डिंग खत्म करें?</translation>
    </message>
    <message id="Closing Ombrin ends the meeting and the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Ombrin बंद करने से चल रही मीटिंग और रिकॉर्डिंग खत्म हो जाएंगी। जो रिकॉर्ड हुआ उसे सेव करें या हटा दें?</translation>
    </message>
    <message id="Leaving this screen ends the meeting in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>यह स्क्रीन छोड़ने से चल रही मीटिंग खत्म हो जाएगी। जो रिकॉर्ड हुआ उसे सेव करें या हटा दें?</translation>
    </message>
    <message id="Leaving this screen ends the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>यह स्क्रीन छोड़ने से चल रही रिकॉर्डिंग खत्म हो जाएगी। जो रिकॉर्ड हुआ उसे सेव करें या हटा दें?</translation>
    </message>
    <message id="Your notes database couldn’t be opened and was reset. The old database was kept beside it as “%1”.">
        <source></source>
        <translation>आपका नोट्स डेटाबेस नहीं खुल सका और उसे रीसेट कर दिया गया। पुराना डेटाबेस उसी जगह “%1” नाम से रखा गया है।</translation>
    </message>
    <message id="Aprox &lt; 1 min">
        <source></source>
        <translation>लगभग &lt; 1 मिनट</translation>
    </message>
    <message id="Enjoy Summary">
        <source></source>
        <translation>सारांश देखें</translation>
    </message>
    <message id="a few minutes">
        <source></source>
        <translation>कुछ मिनट</translation>
    </message>
    <message id="View Note">
        <source></source>
        <translation>नोट देखें</translation>
    </message>
    <message id="Uploading...">
        <source></source>
        <translation>अपलोड हो रहा है…</translation>
    </message>
    <message id="Transcribing">
        <source></source>
        <translation>ट्रांसक्राइब हो रहा है</translation>
    </message>
    <message id="Identifying Speakers">
        <source></source>
        <translation>वक्ताओं की पहचान हो रही है</translation>
    </message>
    <message id="Choosing best template">
        <source></source>
        <translation>सबसे अच्छा टेम्पलेट चुना जा रहा है</translation>
    </message>
    <message id="Summarizing">
        <source></source>
        <translation>सारांश बन रहा है</translation>
    </message>
    <message id="Finishing Up...">
        <source></source>
        <translation>पूरा किया जा रहा है…</translation>
    </message>
    <message id="Speaker">
        <source></source>
        <translation>वक्ता</translation>
    </message>
    <message id="Speaker %1">
        <source></source>
        <translation>वक्ता %1</translation>
    </message>
    <message id="The server refused the connection.">
        <source></source>
        <translation>सर्वर ने कनेक्शन अस्वीकार कर दिया।</translation>
    </message>
    <message id="A secure connection to the server could not be made.">
        <source></source>
        <translation>सर्वर से सुरक्षित कनेक्शन नहीं बन सका।</translation>
    </message>
    <message id="The internet connection appears to be offline.">
        <source></source>
        <translation>इंटरनेट कनेक्शन ऑफ़लाइन लगता है।</translation>
    </message>
    <message id="The server “%1” could not be found. Check your internet connection.">
        <source></source>
        <translation>सर्वर “%1” नहीं मिला। अपना इंटरनेट कनेक्शन जाँचें।</translation>
    </message>
    <message id="Preparing audio…">
        <source></source>
        <translation>ऑडियो तैयार हो रहा है…</translation>
    </message>
    <message id="Nothing was recorded: no sound came from the microphone. Check that it is connected, switched on and not muted, then try again.">
        <source></source>
        <translation>कुछ भी रिकॉर्ड नहीं हुआ: माइक्रोफ़ोन से कोई आवाज़ नहीं आई। जाँचें कि वह कनेक्ट है, चालू है और म्यूट नहीं है, फिर दोबारा कोशिश करें।</translation>
    </message>
    <message id="No microphone was found. Connect a microphone, or choose one as the input device in your desktop's sound settings, then try again.">
        <source></source>
        <translation>कोई माइक्रोफ़ोन नहीं मिला। माइक्रोफ़ोन कनेक्ट करें, या अपने डेस्कटॉप की साउंड सेटिंग में उसे इनपुट डिवाइस के रूप में चुनें, फिर दोबारा कोशिश करें।</translation>
    </message>
    <message id="Nothing was saved: the disk took none of the recording (it may be full). Free some space, then try again.">
        <source></source>
        <translation>कुछ भी सहेजा नहीं गया: डिस्क ने रिकॉर्डिंग का कोई हिस्सा नहीं लिया (शायद वह भर गई है)। कुछ जगह खाली करें, फिर दोबारा कोशिश करें।</translation>
    </message>
    <message id="The disk stopped taking the recording (it may be full). What was saved until then is kept — save it now.">
        <source></source>
        <translation>डिस्क ने रिकॉर्डिंग लेना बंद कर दिया है (शायद वह भर गई है)। तब तक जो सहेजा गया था वह सुरक्षित है — उसे अभी सहेजें।</translation>
    </message>
    <message id="DISK ERROR">
        <source></source>
        <translation>डिस्क त्रुटि</translation>
    </message>
    <message id="The disk did not take a new recording (it may be full or read-only).">
        <source></source>
        <translation>डिस्क ने नई रिकॉर्डिंग नहीं ली (शायद वह भर गई है या केवल पढ़ने के लिए है)।</translation>
    </message>
    <message id="Folder Name">
        <source></source>
        <translation>फ़ोल्डर का नाम</translation>
    </message>
    <message id="NOT RECORDING">
        <source></source>
        <translation>रिकॉर्ड नहीं हो रहा</translation>
    </message>
    <message id="The audio of this recording was lost: it had not reached the disk when Ombrin closed.">
        <source></source>
        <translation>इस रिकॉर्डिंग का ऑडियो खो गया: Ombrin बंद होते समय यह अभी तक डिस्क पर नहीं पहुँचा था।</translation>
    </message>
    <message id="The conversion was stopped.">
        <source></source>
        <translation>रूपांतरण रोक दिया गया।</translation>
    </message>
    <message id="The disk took none of the meeting's audio (it may be full), and nothing more is recorded. Done saves the transcript so far, without audio.">
        <source></source>
        <translation>डिस्क ने मीटिंग के ऑडियो का कोई हिस्सा नहीं लिया (शायद वह भर गई है), और अब आगे कुछ भी रिकॉर्ड नहीं होगा। “हो गया” अब तक का ट्रांसक्रिप्ट बिना ऑडियो के सहेजता है।</translation>
    </message>
    <message id="Transcription failed — the audio was lost">
        <source></source>
        <translation>ट्रांसक्रिप्शन विफल रहा — ऑडियो खो गया</translation>
    </message>
    <message id="Your recording is still being written to the disk. Keep Ombrin open until it is saved; transcription starts then.">
        <source></source>
        <translation>आपकी रिकॉर्डिंग अभी भी डिस्क पर लिखी जा रही है। सहेजे जाने तक Ombrin खुला रखें; उसके बाद ट्रांसक्रिप्शन शुरू होगा।</translation>
    </message>
    <message id="Ombrin is still finishing a recording on the disk. It will start as soon as the disk answers.">
        <source></source>
        <translation>Ombrin अभी भी एक रिकॉर्डिंग डिस्क पर लिख रहा है। डिस्क के जवाब देते ही यह शुरू हो जाएगा।</translation>
    </message>
    <message id="Ombrin is already open but does not answer yet. It will come forward as soon as it does.">
        <source></source>
        <translation>Ombrin पहले से खुला है, लेकिन अभी जवाब नहीं दे रहा। जवाब देते ही यह सामने आ जाएगा।</translation>
    </message>
    <message id="Ombrin is still finishing a recording on the disk and could not start. Try again once the disk answers.">
        <source></source>
        <translation>Ombrin अभी भी एक रिकॉर्डिंग डिस्क पर लिख रहा है, इसलिए शुरू नहीं हो सका। डिस्क के जवाब देने के बाद दोबारा कोशिश करें।</translation>
    </message>
    <message id="Ombrin is already open but did not answer. Try again in a moment.">
        <source></source>
        <translation>Ombrin पहले से खुला है, लेकिन उसने जवाब नहीं दिया। थोड़ी देर में दोबारा कोशिश करें।</translation>
    </message>
    <message id="The copy was stopped.">
        <source></source>
        <translation>कॉपी करना रोक दिया गया।</translation>
    </message>
    <message id="Ombrin will close when the recording is saved.">
        <source></source>
        <translation>रिकॉर्डिंग सहेजे जाने पर Ombrin बंद हो जाएगा।</translation>
    </message>
    <message id="The file “%1” changed while it was being sent.">
        <source></source>
        <translation>फ़ाइल “%1” भेजे जाते समय बदल गई।</translation>
    </message>
    <message id="Still being written to the disk…">
        <source></source>
        <translation>अभी भी डिस्क पर लिखी जा रही है…</translation>
    </message>
    <message id="Ombrin is still closing. It will start as soon as it has closed.">
        <source></source>
        <translation>Ombrin अभी भी बंद हो रहा है। बंद होते ही यह शुरू हो जाएगा।</translation>
    </message>
    <message id="Ombrin is still closing and could not start. Try again in a moment.">
        <source></source>
        <translation>Ombrin अभी भी बंद हो रहा है, इसलिए यह शुरू नहीं हो सका। थोड़ी देर में दोबारा कोशिश करें।</translation>
    </message>
    <message id="The audio after a damaged part of the file could not be read">
        <source></source>
        <translation>फ़ाइल के क्षतिग्रस्त हिस्से के बाद का ऑडियो पढ़ा नहीं जा सका</translation>
    </message>
    <message id="The file holds data that may be audio, but none of it could be read.">
        <source></source>
        <translation>फ़ाइल में ऐसा डेटा है जो ऑडियो हो सकता है, लेकिन उसमें से कुछ भी पढ़ा नहीं जा सका।</translation>
    </message>
</context>
</TS>
