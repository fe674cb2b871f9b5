<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn" sourcelanguage="en">
<context>
    <name></name>
    <message id="Ombrin">
        <source></source>
        <translation>Ombrin</translation>
    </message>
    <message id="Anything with a voice becomes a note.">
        <source></source>
        <translation>যার কণ্ঠ আছে, তা-ই নোট হয়ে যায়।</translation>
    </message>
    <message id="Continue with email">
        <source></source>
        <translation>ইমেল দিয়ে চালিয়ে যান</translation>
    </message>
    <message id="Continue as guest">
        <source></source>
        <translation>অতিথি হিসেবে চালিয়ে যান</translation>
    </message>
    <message id="Privacy Policy">
        <source></source>
        <translation>গোপনীয়তা নীতি</translation>
    </message>
    <message id="Change">
        <source></source>
        <translation>পরিবর্তন করুন</translation>
    </message>
    <message id="What's your email?">
        <source></source>
        <translation>আপনার ইমেল কী?</translation>
    </message>
    <message id="We'll check if you already have an account or help you create one.">
        <source></source>
        <translation>আপনার আগে থেকেই অ্যাকাউন্ট আছে কি না দেখব, না থাকলে একটি তৈরি করতে সাহায্য করব।</translation>
    </message>
    <message id="Email address">
        <source></source>
        <translation>ইমেল ঠিকানা</translation>
    </message>
    <message id="Enter your email">
        <source></source>
        <translation>আপনার ইমেল লিখুন</translation>
    </message>
    <message id="Welcome — let's set&#xA;up your account">
        <source></source>
        <translation>স্বাগতম — চলুন আপনার
অ্যাকাউন্ট সেট আপ করি</translation>
    </message>
    <message id="First name">
        <source></source>
        <translation>নামের প্রথম অংশ</translation>
    </message>
    <message id="Enter your first name">
        <source></source>
        <translation>আপনার নামের প্রথম অংশ লিখুন</translation>
    </message>
    <message id="Password">
        <source></source>
        <translation>পাসওয়ার্ড</translation>
    </message>
    <message id="We'll email you a 6-digit code to confirm this address.">
        <source></source>
        <translation>এই ঠিকানা নিশ্চিত করতে আমরা আপনাকে একটি ৬-অঙ্কের কোড ইমেল করব।</translation>
    </message>
    <message id="Confirm your email">
        <source></source>
        <translation>আপনার ইমেল নিশ্চিত করুন</translation>
    </message>
    <message id="Your 6-digit code">
        <source></source>
        <translation>আপনার ৬-অঙ্কের কোড</translation>
    </message>
    <message id="Send a new code">
        <source></source>
        <translation>নতুন কোড পাঠান</translation>
    </message>
    <message id="Your Ombrin account is ready.">
        <source></source>
        <translation>আপনার Ombrin অ্যাকাউন্ট প্রস্তুত।</translation>
    </message>
    <message id="You can manage your account anytime in Settings.">
        <source></source>
        <translation>সেটিংসে গিয়ে যেকোনো সময় আপনার অ্যাকাউন্ট পরিচালনা করতে পারেন।</translation>
    </message>
    <message id="Welcome back, %1">
        <source></source>
        <translation>আবার স্বাগতম, %1</translation>
    </message>
    <message id="Welcome back">
        <source></source>
        <translation>আবার স্বাগতম</translation>
    </message>
    <message id="You're all set, %1">
        <source></source>
        <translation>সব প্রস্তুত, %1</translation>
    </message>
    <message id="Continue with Google">
        <source></source>
        <translation>Google দিয়ে চালিয়ে যান</translation>
    </message>
    <message id="Continue conversation">
        <source></source>
        <translation>কথোপকথন চালিয়ে যান</translation>
    </message>
    <message id="Send">
        <source></source>
        <translation>পাঠান</translation>
    </message>
    <message id="New tool">
        <source></source>
        <translation>নতুন টুল</translation>
    </message>
    <message id="AI Tools">
        <source></source>
        <translation>AI টুল</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message id="Clear conversation">
        <source></source>
        <translation>কথোপকথন মুছুন</translation>
    </message>
    <message id="Ask anything about this transcript…">
        <source></source>
        <translation>এই ট্রান্সক্রিপ্ট নিয়ে যা খুশি জিজ্ঞাসা করুন…</translation>
    </message>
    <message id="Star the actions you use most and they'll show up here.">
        <source></source>
        <translation>যে কাজগুলো সবচেয়ে বেশি ব্যবহার করেন সেগুলোতে তারা দিন, সেগুলো এখানে দেখা যাবে।</translation>
    </message>
    <message id="More languages…">
        <source></source>
        <translation>আরও ভাষা…</translation>
    </message>
    <message id="Create your own AI tool">
        <source></source>
        <translation>নিজের AI টুল তৈরি করুন</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>সম্পাদনা</translation>
    </message>
    <message id="Remove from Favorites">
        <source></source>
        <translation>প্রিয় থেকে সরান</translation>
    </message>
    <message id="Add to Favorites">
        <source></source>
        <translation>প্রিয়তে যোগ করুন</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>মুছুন</translation>
    </message>
    <message id="Delete “%1”?">
        <source></source>
        <translation>“%1” মুছবেন?</translation>
    </message>
    <message id="This can't be undone.">
        <source></source>
        <translation>এটি আর ফেরানো যাবে না।</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>বাতিল</translation>
    </message>
    <message id="Clear this conversation?">
        <source></source>
        <translation>এই কথোপকথন মুছবেন?</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>মুছুন</translation>
    </message>
    <message id="More options">
        <source></source>
        <translation>আরও বিকল্প</translation>
    </message>
    <message id="Templates">
        <source></source>
        <translation>টেমপ্লেট</translation>
    </message>
    <message id="Tell the AI exactly what to do with the transcript…">
        <source></source>
        <translation>ট্রান্সক্রিপ্ট দিয়ে ঠিক কী করতে হবে তা AI-কে বলুন…</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>সংরক্ষণ করুন</translation>
    </message>
    <message id="Edit AI Tool">
        <source></source>
        <translation>AI টুল সম্পাদনা</translation>
    </message>
    <message id="New AI Tool">
        <source></source>
        <translation>নতুন AI টুল</translation>
    </message>
    <message id="View Privacy Policy">
        <source></source>
        <translation>গোপনীয়তা নীতি দেখুন</translation>
    </message>
    <message id="I Understand">
        <source></source>
        <translation>আমি বুঝেছি</translation>
    </message>
    <message id="How Ombrin Handles Your Audio">
        <source></source>
        <translation>Ombrin কীভাবে আপনার অডিও পরিচালনা করে</translation>
    </message>
    <message id="To transcribe your voice and power AI features, Ombrin sends your audio recordings and transcripts to OpenAI for processing. Ombrin never sends your name, email, or account details along with your audio — and creating an account is optional. OpenAI does not use this data to train its models and deletes it within 30 days. Your notes are stored on your device, and you can delete all your data anytime in Settings.">
        <source></source>
        <translation>আপনার কণ্ঠ ট্রান্সক্রাইব করতে এবং AI সুবিধা চালাতে Ombrin আপনার অডিও রেকর্ডিং ও ট্রান্সক্রিপ্ট প্রক্রিয়াকরণের জন্য OpenAI-তে পাঠায়। Ombrin কখনোই আপনার অডিওর সঙ্গে আপনার নাম, ইমেল বা অ্যাকাউন্টের তথ্য পাঠায় না — আর অ্যাকাউন্ট তৈরি করা ঐচ্ছিক। OpenAI এই ডেটা তাদের মডেল প্রশিক্ষণে ব্যবহার করে না এবং ৩০ দিনের মধ্যে মুছে ফেলে। আপনার নোট আপনার ডিভাইসে সংরক্ষিত থাকে, আর সেটিংসে গিয়ে যেকোনো সময় আপনার সব ডেটা মুছে ফেলতে পারেন।</translation>
    </message>
    <message id="Select a note">
        <source></source>
        <translation>একটি নোট বেছে নিন</translation>
    </message>
    <message id="Choose a note from the list, or record something new.">
        <source></source>
        <translation>তালিকা থেকে একটি নোট বেছে নিন, অথবা নতুন কিছু রেকর্ড করুন।</translation>
    </message>
    <message id="Storage Problem">
        <source></source>
        <translation>স্টোরেজ সমস্যা</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>ঠিক আছে</translation>
    </message>
    <message id="How's Ombrin working for you?">
        <source></source>
        <translation>Ombrin আপনার কেমন লাগছে?</translation>
    </message>
    <message id="Loving it">
        <source></source>
        <translation>দারুণ লাগছে</translation>
    </message>
    <message id="Could be better">
        <source></source>
        <translation>আরও ভালো হতে পারে</translation>
    </message>
    <message id="Record">
        <source></source>
        <translation>রেকর্ড</translation>
    </message>
    <message id="Quick voice note">
        <source></source>
        <translation>দ্রুত ভয়েস নোট</translation>
    </message>
    <message id="Live meeting">
        <source></source>
        <translation>লাইভ মিটিং</translation>
    </message>
    <message id="Real-time transcript with speakers">
        <source></source>
        <translation>বক্তাসহ রিয়েল-টাইম ট্রান্সক্রিপ্ট</translation>
    </message>
    <message id="Import">
        <source></source>
        <translation>ইমপোর্ট</translation>
    </message>
    <message id="Audio, video, podcasts &amp; links">
        <source></source>
        <translation>অডিও, ভিডিও, পডকাস্ট ও লিংক</translation>
    </message>
    <message id="Home">
        <source></source>
        <translation>হোম</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>সেটিংস</translation>
    </message>
    <message id="Answer length">
        <source></source>
        <translation>উত্তরের দৈর্ঘ্য</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>কপি করুন</translation>
    </message>
    <message id="Share">
        <source></source>
        <translation>শেয়ার করুন</translation>
    </message>
    <message id="Conversation">
        <source></source>
        <translation>কথোপকথন</translation>
    </message>
    <message id="Thinking...">
        <source></source>
        <translation>ভাবছে...</translation>
    </message>
    <message id="How can I help you?">
        <source></source>
        <translation>আমি কীভাবে সাহায্য করতে পারি?</translation>
    </message>
    <message id="Error">
        <source></source>
        <translation>ত্রুটি</translation>
    </message>
    <message id="Something went wrong">
        <source></source>
        <translation>কিছু একটা ভুল হয়েছে</translation>
    </message>
    <message id="Clear conversation?">
        <source></source>
        <translation>কথোপকথন মুছবেন?</translation>
    </message>
    <message id="This cannot be undone.">
        <source></source>
        <translation>এটি আর ফেরানো যাবে না।</translation>
    </message>
    <message id="Translate To">
        <source></source>
        <translation>অনুবাদের ভাষা</translation>
    </message>
    <message id="Auto-Detect Language">
        <source></source>
        <translation>ভাষা স্বয়ংক্রিয়ভাবে শনাক্ত করুন</translation>
    </message>
    <message id="Preferred">
        <source></source>
        <translation>পছন্দের</translation>
    </message>
    <message id="All Languages">
        <source></source>
        <translation>সব ভাষা</translation>
    </message>
    <message id="Add to Ombrin">
        <source></source>
        <translation>Ombrin-এ যোগ করুন</translation>
    </message>
    <message id="Coming soon">
        <source></source>
        <translation>শীঘ্রই আসছে</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>আজ</translation>
    </message>
    <message id="Yesterday">
        <source></source>
        <translation>গতকাল</translation>
    </message>
    <message id="All">
        <source></source>
        <translation>সব</translation>
    </message>
    <message id="Edit Folder">
        <source></source>
        <translation>ফোল্ডার সম্পাদনা</translation>
    </message>
    <message id="Delete Folder">
        <source></source>
        <translation>ফোল্ডার মুছুন</translation>
    </message>
    <message id="e.g. Work Meetings">
        <source></source>
        <translation>যেমন: কাজের মিটিং</translation>
    </message>
    <message id="This video has no captions in your language. Choose one:">
        <source></source>
        <translation>এই ভিডিওতে আপনার ভাষায় ক্যাপশন নেই। একটি বেছে নিন:</translation>
    </message>
    <message id="This video doesn't have captions we can use. Try another video.">
        <source></source>
        <translation>এই ভিডিওতে ব্যবহারযোগ্য ক্যাপশন নেই। অন্য একটি ভিডিও চেষ্টা করুন।</translation>
    </message>
    <message id="Ombrin is busy right now. Please try again in a moment.">
        <source></source>
        <translation>Ombrin এখন ব্যস্ত। একটু পরে আবার চেষ্টা করুন।</translation>
    </message>
    <message id="This is taking longer than expected. Check your connection and try again.">
        <source></source>
        <translation>প্রত্যাশার চেয়ে বেশি সময় লাগছে। আপনার সংযোগ পরীক্ষা করে আবার চেষ্টা করুন।</translation>
    </message>
    <message id="Couldn't reach Ombrin. Check your connection and try again.">
        <source></source>
        <translation>Ombrin-এ পৌঁছানো যায়নি। আপনার সংযোগ পরীক্ষা করে আবার চেষ্টা করুন।</translation>
    </message>
    <message id="Move to Folder">
        <source></source>
        <translation>ফোল্ডারে সরান</translation>
    </message>
    <message id="All Notes">
        <source></source>
        <translation>সব নোট</translation>
    </message>
    <message id="New Folder">
        <source></source>
        <translation>নতুন ফোল্ডার</translation>
    </message>
    <message id="%1 · %2">
        <source></source>
        <translation>%1 · %2</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>পিছনে</translation>
    </message>
    <message id="Transcribing…">
        <source></source>
        <translation>ট্রান্সক্রাইব হচ্ছে…</translation>
    </message>
    <message id="Transcribing… about a minute">
        <source></source>
        <translation>ট্রান্সক্রাইব হচ্ছে… প্রায় এক মিনিট</translation>
    </message>
    <message id="Transcribing… a few minutes">
        <source></source>
        <translation>ট্রান্সক্রাইব হচ্ছে… কয়েক মিনিট</translation>
    </message>
    <message id="Transcribing… this may take several minutes">
        <source></source>
        <translation>ট্রান্সক্রাইব হচ্ছে… কয়েক মিনিট লাগতে পারে</translation>
    </message>
    <message id="· Taking longer than usual…">
        <source></source>
        <translation>· স্বাভাবিকের চেয়ে বেশি সময় লাগছে…</translation>
    </message>
    <message id="· %1">
        <source></source>
        <translation>· %1</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>নোট</translation>
    </message>
    <message id="Search notes &amp; transcripts">
        <source></source>
        <translation>নোট ও ট্রান্সক্রিপ্ট খুঁজুন</translation>
    </message>
    <message id="No recordings in this folder">
        <source></source>
        <translation>এই ফোল্ডারে কোনো রেকর্ডিং নেই</translation>
    </message>
    <message id="Move recordings here, or record a new one.">
        <source></source>
        <translation>রেকর্ডিং এখানে সরিয়ে আনুন, অথবা নতুন একটি রেকর্ড করুন।</translation>
    </message>
    <message id="No recordings yet">
        <source></source>
        <translation>এখনও কোনো রেকর্ডিং নেই</translation>
    </message>
    <message id="Movies">
        <source></source>
        <translation>ভিডিও</translation>
    </message>
    <message id="Audio">
        <source></source>
        <translation>অডিও</translation>
    </message>
    <message id="Upload video">
        <source></source>
        <translation>ভিডিও আপলোড করুন</translation>
    </message>
    <message id="Upload audio">
        <source></source>
        <translation>অডিও আপলোড করুন</translation>
    </message>
    <message id="An unknown error occurred">
        <source></source>
        <translation>একটি অজানা ত্রুটি হয়েছে</translation>
    </message>
    <message id="Rename Note">
        <source></source>
        <translation>নোটের নাম বদলান</translation>
    </message>
    <message id="Enter a new name for this note">
        <source></source>
        <translation>এই নোটের নতুন নাম লিখুন</translation>
    </message>
    <message id="Note title">
        <source></source>
        <translation>নোটের শিরোনাম</translation>
    </message>
    <message id="Delete Folder?">
        <source></source>
        <translation>ফোল্ডার মুছবেন?</translation>
    </message>
    <message id="Notes in this folder will be moved to All Notes.">
        <source></source>
        <translation>এই ফোল্ডারের নোটগুলো &quot;সব নোট&quot;-এ সরানো হবে।</translation>
    </message>
    <message id="Rename">
        <source></source>
        <translation>নাম বদলান</translation>
    </message>
    <message id="Share as">
        <source></source>
        <translation>এভাবে শেয়ার করুন</translation>
    </message>
    <message id="Copy Transcript">
        <source></source>
        <translation>ট্রান্সক্রিপ্ট কপি করুন</translation>
    </message>
    <message id="Reconnecting…">
        <source></source>
        <translation>আবার সংযোগ হচ্ছে…</translation>
    </message>
    <message id="The connection dropped, so we're saving your meeting from the recording. Hang tight — nothing is lost.">
        <source></source>
        <translation>সংযোগ বিচ্ছিন্ন হয়েছে, তাই রেকর্ডিং থেকে আপনার মিটিং সংরক্ষণ করছি। একটু অপেক্ষা করুন — কিছুই হারায়নি।</translation>
    </message>
    <message id="Discard">
        <source></source>
        <translation>বাদ দিন</translation>
    </message>
    <message id="Stop and save">
        <source></source>
        <translation>থামান ও সংরক্ষণ করুন</translation>
    </message>
    <message id="Listening…">
        <source></source>
        <translation>শুনছে…</translation>
    </message>
    <message id="Start talking — the transcript will appear here, with each speaker labeled.">
        <source></source>
        <translation>কথা বলা শুরু করুন — প্রতিটি বক্তার নামসহ ট্রান্সক্রিপ্ট এখানে দেখা যাবে।</translation>
    </message>
    <message id="Couldn't start live transcription">
        <source></source>
        <translation>লাইভ ট্রান্সক্রিপশন শুরু করা যায়নি</translation>
    </message>
    <message id="Rename speaker">
        <source></source>
        <translation>বক্তার নাম বদলান</translation>
    </message>
    <message id="Name (e.g. Maya)">
        <source></source>
        <translation>নাম (যেমন: মায়া)</translation>
    </message>
    <message id="This name is used everywhere in this note.">
        <source></source>
        <translation>এই নামটি এই নোটের সব জায়গায় ব্যবহার হবে।</translation>
    </message>
    <message id="Meeting">
        <source></source>
        <translation>মিটিং</translation>
    </message>
    <message id="Couldn't join the meeting">
        <source></source>
        <translation>মিটিংয়ে যোগ দেওয়া যায়নি</translation>
    </message>
    <message id="The transcript appears here once people start talking. Ombrin is visible in the participant list as “Ombrin Notetaker.”">
        <source></source>
        <translation>লোকজন কথা বলা শুরু করলেই ট্রান্সক্রিপ্ট এখানে দেখা যাবে। অংশগ্রহণকারীদের তালিকায় Ombrin “Ombrin Notetaker” নামে দেখা যায়।</translation>
    </message>
    <message id="Join">
        <source></source>
        <translation>যোগ দিন</translation>
    </message>
    <message id="Connect Google Calendar">
        <source></source>
        <translation>Google Calendar সংযুক্ত করুন</translation>
    </message>
    <message id="Join a meeting">
        <source></source>
        <translation>একটি মিটিংয়ে যোগ দিন</translation>
    </message>
    <message id="FROM YOUR CALENDAR">
        <source></source>
        <translation>আপনার ক্যালেন্ডার থেকে</translation>
    </message>
    <message id="Loading your meetings…">
        <source></source>
        <translation>আপনার মিটিং লোড হচ্ছে…</translation>
    </message>
    <message id="No upcoming meetings with a video link in the next 7 days.">
        <source></source>
        <translation>আগামী ৭ দিনে ভিডিও লিংকসহ কোনো মিটিং নেই।</translation>
    </message>
    <message id="Disconnect calendar">
        <source></source>
        <translation>ক্যালেন্ডার বিচ্ছিন্ন করুন</translation>
    </message>
    <message id="OR PASTE A LINK">
        <source></source>
        <translation>অথবা একটি লিংক পেস্ট করুন</translation>
    </message>
    <message id="Join meeting">
        <source></source>
        <translation>মিটিংয়ে যোগ দিন</translation>
    </message>
    <message id="Ombrin joins as “Ombrin Notetaker” — everyone in the meeting can see it's there.">
        <source></source>
        <translation>Ombrin “Ombrin Notetaker” হিসেবে যোগ দেয় — মিটিংয়ের সবাই দেখতে পান যে এটি আছে।</translation>
    </message>
    <message id="Automatic">
        <source></source>
        <translation>স্বয়ংক্রিয়</translation>
    </message>
    <message id="Detect any language (recommended)">
        <source></source>
        <translation>যেকোনো ভাষা শনাক্ত করুন (প্রস্তাবিত)</translation>
    </message>
    <message id="Meeting languages">
        <source></source>
        <translation>মিটিংয়ের ভাষা</translation>
    </message>
    <message id="Ombrin detects any language automatically — you don't need to know them in advance. Only if similar languages get mixed up (like Japanese and Chinese) does picking the ones you expect help keep them apart.">
        <source></source>
        <translation>Ombrin যেকোনো ভাষা স্বয়ংক্রিয়ভাবে শনাক্ত করে — আগে থেকে জানার দরকার নেই। কেবল কাছাকাছি ভাষাগুলো (যেমন জাপানি ও চীনা) গুলিয়ে গেলে প্রত্যাশিত ভাষাগুলো বেছে নিলে সেগুলো আলাদা রাখতে সুবিধা হয়।</translation>
    </message>
    <message id="OR PICK SPECIFIC LANGUAGES">
        <source></source>
        <translation>অথবা নির্দিষ্ট ভাষা বেছে নিন</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>বিরতি</translation>
    </message>
    <message id="Play">
        <source></source>
        <translation>চালান</translation>
    </message>
    <message id="Skip forward 15 seconds">
        <source></source>
        <translation>১৫ সেকেন্ড এগিয়ে যান</translation>
    </message>
    <message id="Skip back 15 seconds">
        <source></source>
        <translation>১৫ সেকেন্ড পিছিয়ে যান</translation>
    </message>
    <message id="Regenerating…">
        <source></source>
        <translation>আবার তৈরি হচ্ছে…</translation>
    </message>
    <message id="Generating summary…">
        <source></source>
        <translation>সারাংশ তৈরি হচ্ছে…</translation>
    </message>
    <message id="Playback speed">
        <source></source>
        <translation>প্লেব্যাকের গতি</translation>
    </message>
    <message id="Share or export">
        <source></source>
        <translation>শেয়ার বা এক্সপোর্ট করুন</translation>
    </message>
    <message id="Actions">
        <source></source>
        <translation>কাজ</translation>
    </message>
    <message id="Copy Summary">
        <source></source>
        <translation>সারাংশ কপি করুন</translation>
    </message>
    <message id="Copy Translation">
        <source></source>
        <translation>অনুবাদ কপি করুন</translation>
    </message>
    <message id="Delete Note">
        <source></source>
        <translation>নোট মুছুন</translation>
    </message>
    <message id="Tools">
        <source></source>
        <translation>টুল</translation>
    </message>
    <message id="It is safe to leave. We'll notify you when it's ready.">
        <source></source>
        <translation>আপনি নিশ্চিন্তে চলে যেতে পারেন। প্রস্তুত হলে আমরা জানাব।</translation>
    </message>
    <message id="Transcription failed">
        <source></source>
        <translation>ট্রান্সক্রিপশন ব্যর্থ হয়েছে</translation>
    </message>
    <message id="Your audio is saved.">
        <source></source>
        <translation>আপনার অডিও সংরক্ষিত আছে।</translation>
    </message>
    <message id="Try Again">
        <source></source>
        <translation>আবার চেষ্টা করুন</translation>
    </message>
    <message id="Length">
        <source></source>
        <translation>দৈর্ঘ্য</translation>
    </message>
    <message id="Regenerate">
        <source></source>
        <translation>আবার তৈরি করুন</translation>
    </message>
    <message id="Preparing your summary…">
        <source></source>
        <translation>আপনার সারাংশ প্রস্তুত হচ্ছে…</translation>
    </message>
    <message id="No summary yet">
        <source></source>
        <translation>এখনও কোনো সারাংশ নেই</translation>
    </message>
    <message id="Generate an AI summary of this note.">
        <source></source>
        <translation>এই নোটের একটি AI সারাংশ তৈরি করুন।</translation>
    </message>
    <message id="Generate Summary">
        <source></source>
        <translation>সারাংশ তৈরি করুন</translation>
    </message>
    <message id="Translate">
        <source></source>
        <translation>অনুবাদ করুন</translation>
    </message>
    <message id="Transcript">
        <source></source>
        <translation>ট্রান্সক্রিপ্ট</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>সম্পন্ন</translation>
    </message>
    <message id="Ask AI about this transcript…">
        <source></source>
        <translation>এই ট্রান্সক্রিপ্ট নিয়ে AI-কে জিজ্ঞাসা করুন…</translation>
    </message>
    <message id="Ask AI about this transcript">
        <source></source>
        <translation>এই ট্রান্সক্রিপ্ট নিয়ে AI-কে জিজ্ঞাসা করুন</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>চালিয়ে যান</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>এড়িয়ে যান</translation>
    </message>
    <message id="now">
        <source></source>
        <translation>এখন</translation>
    </message>
    <message id="Your note is ready — “Launch Planning”">
        <source></source>
        <translation>আপনার নোট প্রস্তুত — “লঞ্চের পরিকল্পনা”</translation>
    </message>
    <message id="Enable notifications">
        <source></source>
        <translation>বিজ্ঞপ্তি চালু করুন</translation>
    </message>
    <message id="Not now">
        <source></source>
        <translation>এখন নয়</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>সিস্টেম</translation>
    </message>
    <message id="Languages">
        <source></source>
        <translation>ভাষা</translation>
    </message>
    <message id="Get help">
        <source></source>
        <translation>সাহায্য নিন</translation>
    </message>
    <message id="Include your Device ID when contacting support — it helps us find your data without any personal info.">
        <source></source>
        <translation>সহায়তার সঙ্গে যোগাযোগের সময় আপনার ডিভাইস আইডি দিন — এতে কোনো ব্যক্তিগত তথ্য ছাড়াই আমরা আপনার ডেটা খুঁজে পাই।</translation>
    </message>
    <message id="Contact support">
        <source></source>
        <translation>সহায়তার সঙ্গে যোগাযোগ করুন</translation>
    </message>
    <message id="Device ID">
        <source></source>
        <translation>ডিভাইস আইডি</translation>
    </message>
    <message id="Legal">
        <source></source>
        <translation>আইনি</translation>
    </message>
    <message id="Terms of Service">
        <source></source>
        <translation>পরিষেবার শর্তাবলি</translation>
    </message>
    <message id="Quality">
        <source></source>
        <translation>মান</translation>
    </message>
    <message id="Behavior">
        <source></source>
        <translation>আচরণ</translation>
    </message>
    <message id="Haptic Feedback">
        <source></source>
        <translation>হ্যাপটিক ফিডব্যাক</translation>
    </message>
    <message id="Vibrate on record start/stop">
        <source></source>
        <translation>রেকর্ডিং শুরু/বন্ধের সময় কম্পন</translation>
    </message>
    <message id="Delete Everything">
        <source></source>
        <translation>সবকিছু মুছুন</translation>
    </message>
    <message id="Share Ombrin">
        <source></source>
        <translation>Ombrin শেয়ার করুন</translation>
    </message>
    <message id="Rate Ombrin">
        <source></source>
        <translation>Ombrin-কে রেটিং দিন</translation>
    </message>
    <message id="Preferences">
        <source></source>
        <translation>পছন্দসমূহ</translation>
    </message>
    <message id="Theme">
        <source></source>
        <translation>থিম</translation>
    </message>
    <message id="App Language">
        <source></source>
        <translation>অ্যাপের ভাষা</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>ভাষা</translation>
    </message>
    <message id="Summary language">
        <source></source>
        <translation>সারাংশের ভাষা</translation>
    </message>
    <message id="Data">
        <source></source>
        <translation>ডেটা</translation>
    </message>
    <message id="Recording">
        <source></source>
        <translation>রেকর্ডিং</translation>
    </message>
    <message id="Storage">
        <source></source>
        <translation>স্টোরেজ</translation>
    </message>
    <message id="Support">
        <source></source>
        <translation>সহায়তা</translation>
    </message>
    <message id="Share feedback">
        <source></source>
        <translation>মতামত দিন</translation>
    </message>
    <message id="Report a bug">
        <source></source>
        <translation>বাগ রিপোর্ট করুন</translation>
    </message>
    <message id="Help Center">
        <source></source>
        <translation>সহায়তা কেন্দ্র</translation>
    </message>
    <message id="Account">
        <source></source>
        <translation>অ্যাকাউন্ট</translation>
    </message>
    <message id="Permanently removes all your notes, transcripts, and usage history from this device and our servers. This cannot be undone. Your Device ID for support requests is in Help Center.">
        <source></source>
        <translation>এই ডিভাইস ও আমাদের সার্ভার থেকে আপনার সব নোট, ট্রান্সক্রিপ্ট ও ব্যবহারের ইতিহাস স্থায়ীভাবে মুছে ফেলে। এটি আর ফেরানো যাবে না। সহায়তার অনুরোধের জন্য আপনার ডিভাইস আইডি সহায়তা কেন্দ্রে আছে।</translation>
    </message>
    <message id="Delete All My Data">
        <source></source>
        <translation>আমার সব ডেটা মুছুন</translation>
    </message>
    <message id="Back up &amp; sync notes">
        <source></source>
        <translation>নোট ব্যাকআপ ও সিঙ্ক করুন</translation>
    </message>
    <message id="Transcripts and summaries only — audio stays on this device">
        <source></source>
        <translation>শুধু ট্রান্সক্রিপ্ট ও সারাংশ — অডিও এই ডিভাইসেই থাকে</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>সিঙ্ক হচ্ছে…</translation>
    </message>
    <message id="Sync Now">
        <source></source>
        <translation>এখনই সিঙ্ক করুন</translation>
    </message>
    <message id="Sign out of Ombrin?">
        <source></source>
        <translation>Ombrin থেকে সাইন আউট করবেন?</translation>
    </message>
    <message id="Your notes stay on this device. This device continues as a guest.">
        <source></source>
        <translation>আপনার নোট এই ডিভাইসেই থাকবে। এই ডিভাইস অতিথি হিসেবে চলতে থাকবে।</translation>
    </message>
    <message id="Sign Out">
        <source></source>
        <translation>সাইন আউট</translation>
    </message>
    <message id="Delete all your data?">
        <source></source>
        <translation>আপনার সব ডেটা মুছবেন?</translation>
    </message>
    <message id="This will permanently delete:&#xA;&#xA;• All your notes and transcripts on this device&#xA;• Your anonymous account and usage history on our servers&#xA;&#xA;This cannot be undone.">
        <source></source>
        <translation>এগুলো স্থায়ীভাবে মুছে যাবে:

• এই ডিভাইসে আপনার সব নোট ও ট্রান্সক্রিপ্ট
• আমাদের সার্ভারে আপনার বেনামী অ্যাকাউন্ট ও ব্যবহারের ইতিহাস

এটি আর ফেরানো যাবে না।</translation>
    </message>
    <message id="Data Deleted">
        <source></source>
        <translation>ডেটা মুছে ফেলা হয়েছে</translation>
    </message>
    <message id="Could Not Delete">
        <source></source>
        <translation>মোছা যায়নি</translation>
    </message>
    <message id="Link Copied">
        <source></source>
        <translation>লিংক কপি হয়েছে</translation>
    </message>
    <message id="The Ombrin web address is on the clipboard. Paste it anywhere to share it.">
        <source></source>
        <translation>Ombrin-এর ওয়েব ঠিকানা ক্লিপবোর্ডে আছে। শেয়ার করতে যেকোনো জায়গায় পেস্ট করুন।</translation>
    </message>
    <message id="The language your AI summaries are written in. “Match recording” uses whatever language was spoken or imported — pick a specific language to always get summaries in it.">
        <source></source>
        <translation>যে ভাষায় আপনার AI সারাংশ লেখা হয়। “রেকর্ডিংয়ের মতো” বলা বা ইমপোর্ট করা ভাষাই ব্যবহার করে — সবসময় নির্দিষ্ট ভাষায় সারাংশ পেতে সেই ভাষা বেছে নিন।</translation>
    </message>
    <message id="Sync Theme">
        <source></source>
        <translation>থিম সিঙ্ক করুন</translation>
    </message>
    <message id="Sync your theme across devices">
        <source></source>
        <translation>সব ডিভাইসে আপনার থিম সিঙ্ক করুন</translation>
    </message>
    <message id="Dark Mode">
        <source></source>
        <translation>ডার্ক মোড</translation>
    </message>
    <message id="Use a dark appearance for Ombrin">
        <source></source>
        <translation>Ombrin-এর জন্য গাঢ় চেহারা ব্যবহার করুন</translation>
    </message>
    <message id="Search languages">
        <source></source>
        <translation>ভাষা খুঁজুন</translation>
    </message>
    <message id="Share AI Result">
        <source></source>
        <translation>AI-এর ফলাফল শেয়ার করুন</translation>
    </message>
    <message id="Generating Word file…">
        <source></source>
        <translation>Word ফাইল তৈরি হচ্ছে…</translation>
    </message>
    <message id="Export Failed">
        <source></source>
        <translation>এক্সপোর্ট ব্যর্থ হয়েছে</translation>
    </message>
    <message id="Save As…">
        <source></source>
        <translation>এভাবে সংরক্ষণ করুন…</translation>
    </message>
    <message id="Open With Default App">
        <source></source>
        <translation>ডিফল্ট অ্যাপে খুলুন</translation>
    </message>
    <message id="%n messages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%Lnটি বার্তা</numerusform>
            <numerusform>%Lnটি বার্তা</numerusform>
        </translation>
    </message>
    <message id="%n notes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%Lnটি নোট</numerusform>
            <numerusform>%Lnটি নোট</numerusform>
        </translation>
    </message>
    <message id="Favorites">
        <source></source>
        <translation>প্রিয়</translation>
    </message>
    <message id="Summary">
        <source></source>
        <translation>সারাংশ</translation>
    </message>
    <message id="Rewrite">
        <source></source>
        <translation>আবার লিখুন</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>জিজ্ঞাসা</translation>
    </message>
    <message id="Custom">
        <source></source>
        <translation>কাস্টম</translation>
    </message>
    <message id="Click + to add instructions">
        <source></source>
        <translation>নির্দেশনা যোগ করতে + ক্লিক করুন</translation>
    </message>
    <message id="Professional">
        <source></source>
        <translation>পেশাদার</translation>
    </message>
    <message id="Polished and work-ready">
        <source></source>
        <translation>পরিমার্জিত ও কাজের উপযোগী</translation>
    </message>
    <message id="Casual">
        <source></source>
        <translation>সাধারণ</translation>
    </message>
    <message id="Relaxed and conversational">
        <source></source>
        <translation>সহজ ও কথোপকথনের ঢঙে</translation>
    </message>
    <message id="Concise">
        <source></source>
        <translation>সংক্ষিপ্ত</translation>
    </message>
    <message id="Brief, no fluff">
        <source></source>
        <translation>ছোট, বাড়তি কথা ছাড়া</translation>
    </message>
    <message id="Descriptive">
        <source></source>
        <translation>বর্ণনামূলক</translation>
    </message>
    <message id="Rich and detailed">
        <source></source>
        <translation>সমৃদ্ধ ও বিস্তারিত</translation>
    </message>
    <message id="Technical">
        <source></source>
        <translation>প্রযুক্তিগত</translation>
    </message>
    <message id="Precise and domain-accurate">
        <source></source>
        <translation>নির্ভুল ও বিষয়ভিত্তিক</translation>
    </message>
    <message id="Formal email">
        <source></source>
        <translation>আনুষ্ঠানিক ইমেল</translation>
    </message>
    <message id="Email-ready and formal">
        <source></source>
        <translation>আনুষ্ঠানিক ও পাঠানোর উপযোগী</translation>
    </message>
    <message id="Academic">
        <source></source>
        <translation>শিক্ষামূলক</translation>
    </message>
    <message id="Scholarly and structured">
        <source></source>
        <translation>পাণ্ডিত্যপূর্ণ ও সুসংগঠিত</translation>
    </message>
    <message id="Journal">
        <source></source>
        <translation>দিনলিপি</translation>
    </message>
    <message id="Reflective, first-person">
        <source></source>
        <translation>আত্মমগ্ন, উত্তম পুরুষে</translation>
    </message>
    <message id="Social post">
        <source></source>
        <translation>সোশ্যাল পোস্ট</translation>
    </message>
    <message id="Punchy and shareable">
        <source></source>
        <translation>জোরালো ও শেয়ারযোগ্য</translation>
    </message>
    <message id="Formal and precise">
        <source></source>
        <translation>আনুষ্ঠানিক ও নির্ভুল</translation>
    </message>
    <message id="Medical">
        <source></source>
        <translation>চিকিৎসা</translation>
    </message>
    <message id="Clinical and precise">
        <source></source>
        <translation>ক্লিনিক্যাল ও নির্ভুল</translation>
    </message>
    <message id="Quick summary">
        <source></source>
        <translation>দ্রুত সারাংশ</translation>
    </message>
    <message id="A few tight sentences">
        <source></source>
        <translation>কয়েকটি সংক্ষিপ্ত বাক্য</translation>
    </message>
    <message id="Detailed">
        <source></source>
        <translation>বিস্তারিত</translation>
    </message>
    <message id="Full breakdown by topic">
        <source></source>
        <translation>বিষয়ভিত্তিক পূর্ণ বিশ্লেষণ</translation>
    </message>
    <message id="Bullet points">
        <source></source>
        <translation>বুলেট পয়েন্ট</translation>
    </message>
    <message id="Key points as a list">
        <source></source>
        <translation>মূল বিষয়গুলো তালিকায়</translation>
    </message>
    <message id="Meeting minutes">
        <source></source>
        <translation>মিটিংয়ের কার্যবিবরণী</translation>
    </message>
    <message id="Ready-to-send follow-up">
        <source></source>
        <translation>পাঠানোর জন্য প্রস্তুত ফলো-আপ</translation>
    </message>
    <message id="Action items">
        <source></source>
        <translation>করণীয়</translation>
    </message>
    <message id="Tasks and commitments">
        <source></source>
        <translation>কাজ ও প্রতিশ্রুতি</translation>
    </message>
    <message id="Rephrase">
        <source></source>
        <translation>অন্যভাবে লিখুন</translation>
    </message>
    <message id="Same meaning, fresh wording">
        <source></source>
        <translation>একই অর্থ, নতুন শব্দে</translation>
    </message>
    <message id="Add structure">
        <source></source>
        <translation>কাঠামো যোগ করুন</translation>
    </message>
    <message id="Headings and sections">
        <source></source>
        <translation>শিরোনাম ও অংশ</translation>
    </message>
    <message id="Professional tone">
        <source></source>
        <translation>পেশাদার সুর</translation>
    </message>
    <message id="Polished and formal">
        <source></source>
        <translation>পরিমার্জিত ও আনুষ্ঠানিক</translation>
    </message>
    <message id="Fix grammar">
        <source></source>
        <translation>ব্যাকরণ ঠিক করুন</translation>
    </message>
    <message id="Clean up errors only">
        <source></source>
        <translation>শুধু ভুলগুলো ঠিক করুন</translation>
    </message>
    <message id="Simplify">
        <source></source>
        <translation>সহজ করুন</translation>
    </message>
    <message id="Plainer, easier to read">
        <source></source>
        <translation>আরও সহজ, পড়তে সুবিধাজনক</translation>
    </message>
    <message id="e.g. Weekly Recap">
        <source></source>
        <translation>যেমন: সাপ্তাহিক সারসংক্ষেপ</translation>
    </message>
    <message id="NAME">
        <source></source>
        <translation>নাম</translation>
    </message>
    <message id="What this tool does">
        <source></source>
        <translation>এই টুলটি কী করে</translation>
    </message>
    <message id="DESCRIPTION (OPTIONAL)">
        <source></source>
        <translation>বিবরণ (ঐচ্ছিক)</translation>
    </message>
    <message id="ADD INSTRUCTIONS">
        <source></source>
        <translation>নির্দেশনা যোগ করুন</translation>
    </message>
    <message id="WRITING STYLE (OPTIONAL)">
        <source></source>
        <translation>লেখার ধরন (ঐচ্ছিক)</translation>
    </message>
    <message id="Match recording">
        <source></source>
        <translation>রেকর্ডিংয়ের মতো</translation>
    </message>
    <message id="Shortest">
        <source></source>
        <translation>সবচেয়ে ছোট</translation>
    </message>
    <message id="Short">
        <source></source>
        <translation>ছোট</translation>
    </message>
    <message id="Medium">
        <source></source>
        <translation>মাঝারি</translation>
    </message>
    <message id="Long">
        <source></source>
        <translation>বড়</translation>
    </message>
    <message id="Longest">
        <source></source>
        <translation>সবচেয়ে বড়</translation>
    </message>
    <message id="Capture live audio now">
        <source></source>
        <translation>এখনই লাইভ অডিও রেকর্ড করুন</translation>
    </message>
    <message id="Live transcript with speakers">
        <source></source>
        <translation>বক্তাসহ লাইভ ট্রান্সক্রিপ্ট</translation>
    </message>
    <message id="Voice memos, meetings, m4a, mp3…">
        <source></source>
        <translation>ভয়েস মেমো, মিটিং, m4a, mp3…</translation>
    </message>
    <message id="We'll pull the audio track out">
        <source></source>
        <translation>আমরা অডিও ট্র্যাক বের করে নেব</translation>
    </message>
    <message id="Import podcast">
        <source></source>
        <translation>পডকাস্ট ইমপোর্ট করুন</translation>
    </message>
    <message id="Search any show &amp; episode">
        <source></source>
        <translation>যেকোনো শো ও পর্ব খুঁজুন</translation>
    </message>
    <message id="Video link">
        <source></source>
        <translation>ভিডিও লিংক</translation>
    </message>
    <message id="Paste a URL, get the transcript">
        <source></source>
        <translation>URL পেস্ট করুন, ট্রান্সক্রিপ্ট পান</translation>
    </message>
    <message id="ICON">
        <source></source>
        <translation>আইকন</translation>
    </message>
    <message id="COLOR">
        <source></source>
        <translation>রং</translation>
    </message>
    <message id="Import from Video">
        <source></source>
        <translation>ভিডিও থেকে ইমপোর্ট করুন</translation>
    </message>
    <message id="Import from Podcast">
        <source></source>
        <translation>পডকাস্ট থেকে ইমপোর্ট করুন</translation>
    </message>
    <message id="Paste a video link. We'll pull its captions and turn them into a note — the video needs to have captions.">
        <source></source>
        <translation>একটি ভিডিও লিংক পেস্ট করুন। আমরা এর ক্যাপশন নিয়ে নোট বানিয়ে দেব — ভিডিওতে ক্যাপশন থাকতে হবে।</translation>
    </message>
    <message id="Paste an Apple Podcasts episode link or an RSS feed URL. We'll transcribe it in the background — the note appears now and fills in when it's ready.">
        <source></source>
        <translation>একটি Apple Podcasts পর্বের লিংক বা RSS ফিড URL পেস্ট করুন। আমরা ব্যাকগ্রাউন্ডে ট্রান্সক্রাইব করব — নোটটি এখনই দেখা যাবে এবং প্রস্তুত হলে পূর্ণ হবে।</translation>
    </message>
    <message id="VIDEO LINK">
        <source></source>
        <translation>ভিডিও লিংক</translation>
    </message>
    <message id="PODCAST URL">
        <source></source>
        <translation>পডকাস্ট URL</translation>
    </message>
    <message id="Too many imports right now. Please try again in a moment.">
        <source></source>
        <translation>এই মুহূর্তে অনেক বেশি ইমপোর্ট চলছে। একটু পরে আবার চেষ্টা করুন।</translation>
    </message>
    <message id="We couldn't find that video. Check the link and try again.">
        <source></source>
        <translation>ভিডিওটি খুঁজে পাওয়া যায়নি। লিংকটি পরীক্ষা করে আবার চেষ্টা করুন।</translation>
    </message>
    <message id="Something went wrong. Please try again in a moment.">
        <source></source>
        <translation>কিছু একটা ভুল হয়েছে। একটু পরে আবার চেষ্টা করুন।</translation>
    </message>
    <message id="Importing…">
        <source></source>
        <translation>ইমপোর্ট হচ্ছে…</translation>
    </message>
    <message id="Submitting…">
        <source></source>
        <translation>জমা দেওয়া হচ্ছে…</translation>
    </message>
    <message id="Edit title">
        <source></source>
        <translation>শিরোনাম সম্পাদনা</translation>
    </message>
    <message id="Move">
        <source></source>
        <translation>সরান</translation>
    </message>
    <message id="More">
        <source></source>
        <translation>আরও</translation>
    </message>
    <message id="Transcription failed — click to retry">
        <source></source>
        <translation>ট্রান্সক্রিপশন ব্যর্থ — আবার চেষ্টা করতে ক্লিক করুন</translation>
    </message>
    <message id="Click the record button, or import audio or video above.">
        <source></source>
        <translation>রেকর্ড বোতামে ক্লিক করুন, অথবা ওপর থেকে অডিও বা ভিডিও ইমপোর্ট করুন।</translation>
    </message>
    <message id="RECOVERING">
        <source></source>
        <translation>পুনরুদ্ধার হচ্ছে</translation>
    </message>
    <message id="CONNECTING">
        <source></source>
        <translation>সংযোগ হচ্ছে</translation>
    </message>
    <message id="PAUSED">
        <source></source>
        <translation>বিরতিতে</translation>
    </message>
    <message id="RECORDING">
        <source></source>
        <translation>রেকর্ড হচ্ছে</translation>
    </message>
    <message id="Saving…">
        <source></source>
        <translation>সংরক্ষণ হচ্ছে…</translation>
    </message>
    <message id="Joining the meeting…">
        <source></source>
        <translation>মিটিংয়ে যোগ দিচ্ছে…</translation>
    </message>
    <message id="Waiting to be let in…">
        <source></source>
        <translation>প্রবেশের অনুমতির অপেক্ষায়…</translation>
    </message>
    <message id="In the meeting — taking notes">
        <source></source>
        <translation>মিটিংয়ে — নোট নিচ্ছে</translation>
    </message>
    <message id="Meeting ended">
        <source></source>
        <translation>মিটিং শেষ হয়েছে</translation>
    </message>
    <message id="Couldn't join">
        <source></source>
        <translation>যোগ দেওয়া যায়নি</translation>
    </message>
    <message id="Save &amp; close">
        <source></source>
        <translation>সংরক্ষণ করে বন্ধ করুন</translation>
    </message>
    <message id="Leave &amp; save">
        <source></source>
        <translation>বেরিয়ে সংরক্ষণ করুন</translation>
    </message>
    <message id="See your upcoming meetings here and join with one click.">
        <source></source>
        <translation>আপনার আসন্ন মিটিংগুলো এখানে দেখুন এবং এক ক্লিকে যোগ দিন।</translation>
    </message>
    <message id="AI Chat">
        <source></source>
        <translation>AI চ্যাট</translation>
    </message>
    <message id="Paragraph">
        <source></source>
        <translation>অনুচ্ছেদ</translation>
    </message>
    <message id="Bullets">
        <source></source>
        <translation>বুলেট</translation>
    </message>
    <message id="Quick sync — where are we on the launch?">
        <source></source>
        <translation>ছোট্ট আপডেট — লঞ্চ কতদূর?</translation>
    </message>
    <message id="Design's done. Shipping the build tonight.">
        <source></source>
        <translation>ডিজাইন শেষ। আজ রাতে বিল্ড ছাড়ছি।</translation>
    </message>
    <message id="I'll take the release notes.">
        <source></source>
        <translation>রিলিজ নোট আমি লিখব।</translation>
    </message>
    <message id="Launch Planning — Sprint 12">
        <source></source>
        <translation>লঞ্চের পরিকল্পনা — স্প্রিন্ট ১২</translation>
    </message>
    <message id="confirm launch date with the team">
        <source></source>
        <translation>দলের সঙ্গে লঞ্চের তারিখ নিশ্চিত করুন</translation>
    </message>
    <message id="ship tonight's build to TestFlight">
        <source></source>
        <translation>আজ রাতের বিল্ড TestFlight-এ পাঠান</translation>
    </message>
    <message id="draft release notes by Friday">
        <source></source>
        <translation>শুক্রবারের মধ্যে রিলিজ নোটের খসড়া করুন</translation>
    </message>
    <message id="book the launch retro for Tuesday">
        <source></source>
        <translation>মঙ্গলবারের জন্য লঞ্চ রেট্রো ঠিক করুন</translation>
    </message>
    <message id="share the pricing update with sales">
        <source></source>
        <translation>দামের হালনাগাদ বিক্রয় দলের সঙ্গে শেয়ার করুন</translation>
    </message>
    <message id="Summary, action items, and a chat-able transcript — from recordings, podcasts, files, or links. In 70+ languages.">
        <source></source>
        <translation>সারাংশ, করণীয় আর এমন ট্রান্সক্রিপ্ট যার সঙ্গে চ্যাট করা যায় — রেকর্ডিং, পডকাস্ট, ফাইল বা লিংক থেকে। ৭০টিরও বেশি ভাষায়।</translation>
    </message>
    <message id="App Store search">
        <source></source>
        <translation>অ্যাপ স্টোরে খোঁজ</translation>
    </message>
    <message id="Friend or colleague">
        <source></source>
        <translation>বন্ধু বা সহকর্মী</translation>
    </message>
    <message id="Google / web search">
        <source></source>
        <translation>Google / ওয়েব সার্চ</translation>
    </message>
    <message id="Podcast or newsletter">
        <source></source>
        <translation>পডকাস্ট বা নিউজলেটার</translation>
    </message>
    <message id="Somewhere else">
        <source></source>
        <translation>অন্য কোথাও</translation>
    </message>
    <message id="Meetings &amp; work">
        <source></source>
        <translation>মিটিং ও কাজ</translation>
    </message>
    <message id="Lectures &amp; study">
        <source></source>
        <translation>লেকচার ও পড়াশোনা</translation>
    </message>
    <message id="Interviews">
        <source></source>
        <translation>সাক্ষাৎকার</translation>
    </message>
    <message id="Podcasts">
        <source></source>
        <translation>পডকাস্ট</translation>
    </message>
    <message id="Ideas &amp; voice memos">
        <source></source>
        <translation>আইডিয়া ও ভয়েস মেমো</translation>
    </message>
    <message id="Content creation">
        <source></source>
        <translation>কনটেন্ট তৈরি</translation>
    </message>
    <message id="Journaling &amp; personal">
        <source></source>
        <translation>দিনলিপি ও ব্যক্তিগত</translation>
    </message>
    <message id="Something else">
        <source></source>
        <translation>অন্য কিছু</translation>
    </message>
    <message id="This helps us make Ombrin better for you.">
        <source></source>
        <translation>এতে আপনার জন্য Ombrin আরও ভালো করতে আমাদের সুবিধা হয়।</translation>
    </message>
    <message id="Transcription keeps working after you leave the app. One quiet ping when your note is done — no marketing, ever.">
        <source></source>
        <translation>অ্যাপ ছেড়ে গেলেও ট্রান্সক্রিপশন চলতে থাকে। নোট শেষ হলে শুধু একটি নিঃশব্দ বিজ্ঞপ্তি — কোনো বিজ্ঞাপন নয়, কখনোই।</translation>
    </message>
    <message id="Sign in">
        <source></source>
        <translation>সাইন ইন</translation>
    </message>
    <message id="Waiting for the browser…">
        <source></source>
        <translation>ব্রাউজারের অপেক্ষায়…</translation>
    </message>
    <message id="You're signed in. You can close this tab and return to Ombrin.">
        <source></source>
        <translation>আপনি সাইন ইন করেছেন। এই ট্যাবটি বন্ধ করে Ombrin-এ ফিরে যেতে পারেন।</translation>
    </message>
    <message id="This sign-in link doesn't belong to a running sign-in.">
        <source></source>
        <translation>এই সাইন-ইন লিংকটি চলমান কোনো সাইন-ইনের নয়।</translation>
    </message>
    <message id="It is safe to leave. We'll notify you when processing is complete (%1).">
        <source></source>
        <translation>আপনি নিশ্চিন্তে চলে যেতে পারেন। প্রক্রিয়াকরণ শেষ হলে আমরা জানাব (%1)।</translation>
    </message>
    <message id="Leave — keep processing in the background">
        <source></source>
        <translation>চলে যান — ব্যাকগ্রাউন্ডে প্রক্রিয়াকরণ চলবে</translation>
    </message>
    <message id="All done!">
        <source></source>
        <translation>সব শেষ!</translation>
    </message>
    <message id="Your summary and transcript are ready!">
        <source></source>
        <translation>আপনার সারাংশ ও ট্রান্সক্রিপ্ট প্রস্তুত!</translation>
    </message>
    <message id="Listening — your transcript will appear here when you finish">
        <source></source>
        <translation>শুনছে — আপনি শেষ করলে ট্রান্সক্রিপ্ট এখানে দেখা যাবে</translation>
    </message>
    <message id="New Note">
        <source></source>
        <translation>নতুন নোট</translation>
    </message>
    <message id="Paused">
        <source></source>
        <translation>বিরতিতে</translation>
    </message>
    <message id="Click the mic to start recording">
        <source></source>
        <translation>রেকর্ডিং শুরু করতে মাইকে ক্লিক করুন</translation>
    </message>
    <message id="Resume">
        <source></source>
        <translation>আবার শুরু করুন</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>থামান</translation>
    </message>
    <message id="Microphone lost">
        <source></source>
        <translation>মাইক্রোফোন বিচ্ছিন্ন</translation>
    </message>
    <message id="Save Recording">
        <source></source>
        <translation>রেকর্ডিং সংরক্ষণ করুন</translation>
    </message>
    <message id="Not Now">
        <source></source>
        <translation>এখন নয়</translation>
    </message>
    <message id="Recording stopped">
        <source></source>
        <translation>রেকর্ডিং থেমে গেছে</translation>
    </message>
    <message id="Recording reached the 30-minute limit and is now processing.">
        <source></source>
        <translation>রেকর্ডিং ৩০ মিনিটের সীমায় পৌঁছেছে এবং এখন প্রক্রিয়াকরণ হচ্ছে।</translation>
    </message>
    <message id="Follow the system's language">
        <source></source>
        <translation>সিস্টেমের ভাষা অনুসরণ করুন</translation>
    </message>
    <message id="Choose the language Ombrin's screens appear in. This is separate from your system's language and from the transcription language.">
        <source></source>
        <translation>Ombrin-এর স্ক্রিন কোন ভাষায় দেখাবে তা বেছে নিন। এটি আপনার সিস্টেমের ভাষা ও ট্রান্সক্রিপশনের ভাষা থেকে আলাদা।</translation>
    </message>
    <message id="Help us make Ombrin better">
        <source></source>
        <translation>Ombrin আরও ভালো করতে আমাদের সাহায্য করুন</translation>
    </message>
    <message id="We take your experience seriously and read every message. Whatever would make Ombrin work better for you - an idea, a frustration, a wish - we want to hear it.">
        <source></source>
        <translation>আমরা আপনার অভিজ্ঞতাকে গুরুত্ব দিই এবং প্রতিটি বার্তা পড়ি। Ombrin আপনার জন্য আরও ভালো করতে পারে এমন যেকোনো কিছু — একটি আইডিয়া, একটি বিরক্তি, একটি ইচ্ছা — আমরা শুনতে চাই।</translation>
    </message>
    <message id="Your feedback">
        <source></source>
        <translation>আপনার মতামত</translation>
    </message>
    <message id="Tell us in your own words - the more specific, the more it helps.">
        <source></source>
        <translation>নিজের ভাষায় বলুন — যত নির্দিষ্ট, তত বেশি সাহায্য হয়।</translation>
    </message>
    <message id="Send feedback">
        <source></source>
        <translation>মতামত পাঠান</translation>
    </message>
    <message id="Your app version and device info are attached automatically - no personal data.">
        <source></source>
        <translation>আপনার অ্যাপের সংস্করণ ও ডিভাইসের তথ্য স্বয়ংক্রিয়ভাবে যুক্ত হয় — কোনো ব্যক্তিগত ডেটা নয়।</translation>
    </message>
    <message id="Thanks - we got it">
        <source></source>
        <translation>ধন্যবাদ — আমরা পেয়েছি</translation>
    </message>
    <message id="We read every message. Your feedback shapes what we build next.">
        <source></source>
        <translation>আমরা প্রতিটি বার্তা পড়ি। আপনার মতামতই ঠিক করে আমরা এরপর কী বানাব।</translation>
    </message>
    <message id="What went wrong?">
        <source></source>
        <translation>কী সমস্যা হয়েছে?</translation>
    </message>
    <message id="Pick what best describes it — or choose “Something else” and tell us in your own words.">
        <source></source>
        <translation>যেটি সবচেয়ে ভালোভাবে বর্ণনা করে সেটি বেছে নিন — অথবা “অন্য কিছু” বেছে নিয়ে নিজের ভাষায় বলুন।</translation>
    </message>
    <message id="Details (optional)">
        <source></source>
        <translation>বিস্তারিত (ঐচ্ছিক)</translation>
    </message>
    <message id="Describe what happened — and the steps to reproduce it, if you can.">
        <source></source>
        <translation>কী ঘটেছে বর্ণনা করুন — আর সম্ভব হলে আবার ঘটানোর ধাপগুলোও লিখুন।</translation>
    </message>
    <message id="Send report">
        <source></source>
        <translation>রিপোর্ট পাঠান</translation>
    </message>
    <message id="Your app version and device info are attached automatically to help us debug — no personal data.">
        <source></source>
        <translation>ডিবাগ করতে সাহায্যের জন্য আপনার অ্যাপের সংস্করণ ও ডিভাইসের তথ্য স্বয়ংক্রিয়ভাবে যুক্ত হয় — কোনো ব্যক্তিগত ডেটা নয়।</translation>
    </message>
    <message id="Thanks — we got it">
        <source></source>
        <translation>ধন্যবাদ — আমরা পেয়েছি</translation>
    </message>
    <message id="We read every report. If we need more detail, we'll reach out.">
        <source></source>
        <translation>আমরা প্রতিটি রিপোর্ট পড়ি। আরও তথ্যের দরকার হলে আমরা যোগাযোগ করব।</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>বিস্তারিত</translation>
    </message>
    <message id="Smaller files, good for voice memos">
        <source></source>
        <translation>ছোট ফাইল, ভয়েস মেমোর জন্য ভালো</translation>
    </message>
    <message id="Balanced quality &amp; size (recommended)">
        <source></source>
        <translation>মান ও আকারের ভারসাম্য (প্রস্তাবিত)</translation>
    </message>
    <message id="Best quality, larger files">
        <source></source>
        <translation>সেরা মান, বড় ফাইল</translation>
    </message>
    <message id="Your data has been deleted. The app will restart fresh.">
        <source></source>
        <translation>আপনার ডেটা মুছে ফেলা হয়েছে। অ্যাপটি নতুন করে শুরু হবে।</translation>
    </message>
    <message id="Your data has been deleted from this device. Our servers did not accept this device's session, so the deletion there could not be confirmed. The app will restart fresh.">
        <source></source>
        <translation>এই ডিভাইস থেকে আপনার ডেটা মুছে ফেলা হয়েছে। আমাদের সার্ভার এই ডিভাইসের সেশন গ্রহণ করেনি, তাই সেখানে মোছা নিশ্চিত করা যায়নি। অ্যাপটি নতুন করে শুরু হবে।</translation>
    </message>
    <message id="Your data has been deleted from this device. This device had no session with our servers, so nothing could be deleted there. The app will restart fresh.">
        <source></source>
        <translation>এই ডিভাইস থেকে আপনার ডেটা মুছে ফেলা হয়েছে। আমাদের সার্ভারের সঙ্গে এই ডিভাইসের কোনো সেশন ছিল না, তাই সেখানে কিছু মোছা যায়নি। অ্যাপটি নতুন করে শুরু হবে।</translation>
    </message>
    <message id="High">
        <source></source>
        <translation>উচ্চ</translation>
    </message>
    <message id="Auto-detect">
        <source></source>
        <translation>স্বয়ংক্রিয় শনাক্তকরণ</translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>মানক</translation>
    </message>
    <message id="Ultra">
        <source></source>
        <translation>আলট্রা</translation>
    </message>
    <message id="Version %1 (%2)">
        <source></source>
        <translation>সংস্করণ %1 (%2)</translation>
    </message>
    <message id="Welcome">
        <source></source>
        <translation>স্বাগতম</translation>
    </message>
    <message id="Click to sign in or create account">
        <source></source>
        <translation>সাইন ইন বা অ্যাকাউন্ট তৈরি করতে ক্লিক করুন</translation>
    </message>
    <message id="AI Result">
        <source></source>
        <translation>AI-এর ফলাফল</translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>টেক্সট</translation>
    </message>
    <message id="Plain text (.txt)">
        <source></source>
        <translation>সাধারণ টেক্সট (.txt)</translation>
    </message>
    <message id="PDF">
        <source></source>
        <translation>PDF</translation>
    </message>
    <message id="PDF document (.pdf)">
        <source></source>
        <translation>PDF নথি (.pdf)</translation>
    </message>
    <message id="Word">
        <source></source>
        <translation>Word</translation>
    </message>
    <message id="Word document (.docx)">
        <source></source>
        <translation>Word নথি (.docx)</translation>
    </message>
    <message id="Copy to clipboard">
        <source></source>
        <translation>ক্লিপবোর্ডে কপি করুন</translation>
    </message>
    <message id="Share Audio">
        <source></source>
        <translation>অডিও শেয়ার করুন</translation>
    </message>
    <message id="Original recording (.m4a)">
        <source></source>
        <translation>মূল রেকর্ডিং (.m4a)</translation>
    </message>
    <message id="Quick Actions">
        <source></source>
        <translation>দ্রুত কাজ</translation>
    </message>
    <message id="Enter the 6-digit code we sent to %1. It's valid for 10 minutes.">
        <source></source>
        <translation>%1-এ পাঠানো ৬-অঙ্কের কোডটি লিখুন। এটি ১০ মিনিট বৈধ থাকবে।</translation>
    </message>
    <message id="New folder">
        <source></source>
        <translation>নতুন ফোল্ডার</translation>
    </message>
    <message id="Folders">
        <source></source>
        <translation>ফোল্ডার</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>খুঁজুন</translation>
    </message>
    <message id="Clear search">
        <source></source>
        <translation>খোঁজ মুছুন</translation>
    </message>
    <message id="Close search">
        <source></source>
        <translation>খোঁজ বন্ধ করুন</translation>
    </message>
    <message id="The recording, its transcript and its summary will be deleted. This can't be undone.">
        <source></source>
        <translation>রেকর্ডিং, এর ট্রান্সক্রিপ্ট ও সারাংশ মুছে যাবে। এটি আর ফেরানো যাবে না।</translation>
    </message>
    <message id="Couldn’t Save">
        <source></source>
        <translation>সংরক্ষণ করা যায়নি</translation>
    </message>
    <message id="“%1” could not be saved: %2">
        <source></source>
        <translation>“%1” সংরক্ষণ করা যায়নি: %2</translation>
    </message>
    <message id="Couldn’t Open">
        <source></source>
        <translation>খোলা যায়নি</translation>
    </message>
    <message id="No application could open “%1”.">
        <source></source>
        <translation>কোনো অ্যাপ্লিকেশন “%1” খুলতে পারেনি।</translation>
    </message>
    <message id="This note is still being transcribed. AI tools can run once its transcript is ready.">
        <source></source>
        <translation>এই নোটটি এখনও ট্রান্সক্রাইব হচ্ছে। ট্রান্সক্রিপ্ট প্রস্তুত হলে AI টুল চালানো যাবে।</translation>
    </message>
    <message id="The transcription of this note failed, so AI tools have no transcript to work on. Try Again first.">
        <source></source>
        <translation>এই নোটের ট্রান্সক্রিপশন ব্যর্থ হয়েছে, তাই AI টুলের কাজ করার মতো কোনো ট্রান্সক্রিপ্ট নেই। আগে &quot;আবার চেষ্টা করুন&quot; চাপুন।</translation>
    </message>
    <message id="Back to AI Tools">
        <source></source>
        <translation>AI টুলে ফিরে যান</translation>
    </message>
    <message id="AI">
        <source></source>
        <translation>AI</translation>
    </message>
    <message id="MICROPHONE LOST">
        <source></source>
        <translation>মাইক্রোফোন বিচ্ছিন্ন</translation>
    </message>
    <message id="READY">
        <source></source>
        <translation>প্রস্তুত</translation>
    </message>
    <message id="End the meeting?">
        <source></source>
        <translation>মিটিং শেষ করবেন?</translation>
    </message>
    <message id="Closing Ombrin ends the meeting in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Ombrin বন্ধ করলে চলমান মিটিং শেষ হয়ে যাবে। যা রেকর্ড হয়েছে তা সেভ করবেন, নাকি বাদ দেবেন?</translation>
    </message>
    <message id="Save and Close">
        <source></source>
        <translation>সেভ করে বন্ধ করুন</translation>
    </message>
    <message id="Your note is ready.">
        <source></source>
        <translation>আপনার নোট প্রস্তুত।</translation>
    </message>
    <message id="“%1” is ready.">
        <source></source>
        <translation>“%1” প্রস্তুত।</translation>
    </message>
    <message id="Transcript ready">
        <source></source>
        <translation>ট্রান্সক্রিপ্ট প্রস্তুত</translation>
    </message>
    <message id="Quick Record">
        <source></source>
        <translation>দ্রুত রেকর্ড</translation>
    </message>
    <message id="Click to instantly start recording a voice note.">
        <source></source>
        <translation>এখনই ভয়েস নোট রেকর্ড করা শুরু করতে ক্লিক করুন।</translation>
    </message>
    <message id="Latest note">
        <source></source>
        <translation>সর্বশেষ নোট</translation>
    </message>
    <message id="No notes yet.&#xA;Tap record to start!">
        <source></source>
        <translation>এখনও কোনো নোট নেই।
শুরু করতে রেকর্ডে ট্যাপ করুন!</translation>
    </message>
    <message id="Click to">
        <source></source>
        <translation>ক্লিক করে</translation>
    </message>
    <message id="New Folder…">
        <source></source>
        <translation>নতুন ফোল্ডার…</translation>
    </message>
    <message id="By continuing, you agree to our %1Terms of Use%2 and %3Privacy Policy%4.">
        <source></source>
        <translation>চালিয়ে গেলে আপনি আমাদের %1ব্যবহারের শর্তাবলি%2 ও %3গোপনীয়তা নীতিতে%4 সম্মত হচ্ছেন।</translation>
    </message>
    <message id="Where did you&#xA;hear about Ombrin?">
        <source></source>
        <translation>Ombrin-এর কথা
কোথায় শুনলেন?</translation>
    </message>
    <message id="What will you&#xA;use Ombrin for?">
        <source></source>
        <translation>Ombrin আপনি
কী কাজে ব্যবহার করবেন?</translation>
    </message>
    <message id="Hit record.&#xA;Every word, captured.">
        <source></source>
        <translation>রেকর্ড চাপুন।
প্রতিটি শব্দ ধরা থাকবে।</translation>
    </message>
    <message id="The meeting ends.&#xA;The notes are done.">
        <source></source>
        <translation>মিটিং শেষ।
নোটও তৈরি।</translation>
    </message>
    <message id="Know the moment&#xA;your notes are ready.">
        <source></source>
        <translation>আপনার নোট প্রস্তুত হওয়ার
মুহূর্তেই জানুন।</translation>
    </message>
    <message id="Ask AI: “What’s blocking the launch?”">
        <source></source>
        <translation>AI-কে জিজ্ঞাসা: “লঞ্চ আটকে আছে কেন?”</translation>
    </message>
    <message id="Your settings couldn’t be read and were reset. The old file was kept beside it as “%1”.">
        <source></source>
        <translation>আপনার সেটিংস পড়া যায়নি, তাই সেগুলো রিসেট করা হয়েছে। পুরোনো ফাইলটি পাশেই “%1” নামে রাখা আছে।</translation>
    </message>
    <message id="More tabs">
        <source></source>
        <translation>আরও ট্যাব</translation>
    </message>
    <message id="Previous tabs">
        <source></source>
        <translation>আগের ট্যাব</translation>
    </message>
    <message id="Something went wrong. Please check your connection and try again.">
        <source></source>
        <translation>কিছু একটা সমস্যা হয়েছে। সংযোগ দেখে আবার চেষ্টা করুন।</translation>
    </message>
    <message id="Please enter a valid email address.">
        <source></source>
        <translation>একটি সঠিক ইমেল ঠিকানা লিখুন।</translation>
    </message>
    <message id="Please enter your first name.">
        <source></source>
        <translation>আপনার নামের প্রথম অংশ লিখুন।</translation>
    </message>
    <message id="Password must be at least 8 characters.">
        <source></source>
        <translation>পাসওয়ার্ডে কমপক্ষে ৮টি অক্ষর থাকতে হবে।</translation>
    </message>
    <message id="Please enter your password.">
        <source></source>
        <translation>আপনার পাসওয়ার্ড লিখুন।</translation>
    </message>
    <message id="Email or password is incorrect.">
        <source></source>
        <translation>ইমেল বা পাসওয়ার্ড ভুল।</translation>
    </message>
    <message id="Google sign-in didn't complete. Please try again.">
        <source></source>
        <translation>Google দিয়ে সাইন ইন শেষ হয়নি। আবার চেষ্টা করুন।</translation>
    </message>
    <message id="Storage is unavailable — notes won’t be saved this session.">
        <source></source>
        <translation>স্টোরেজ পাওয়া যাচ্ছে না — এই সেশনে নোট সংরক্ষণ হবে না।</translation>
    </message>
    <message id="Your notes database was written by a newer version of Ombrin and was left as it is. Open it with that version — notes won’t be saved this session.">
        <source></source>
        <translation>আপনার নোটের ডেটাবেস Ombrin-এর নতুন সংস্করণে লেখা, তাই সেটি যেমন ছিল তেমনই রাখা হয়েছে। সেই সংস্করণে খুলুন — এই সেশনে নোট সংরক্ষণ হবে না।</translation>
    </message>
    <message id="Cannot play while recording. Stop the recording first.">
        <source></source>
        <translation>রেকর্ড চলার সময় চালানো যাবে না। আগে রেকর্ডিং থামান।</translation>
    </message>
    <message id="Failed to prepare recorder.">
        <source></source>
        <translation>রেকর্ডার প্রস্তুত করা যায়নি।</translation>
    </message>
    <message id="Microphone access is off. Allow it in your desktop's sound or privacy settings to use live mode.">
        <source></source>
        <translation>মাইক্রোফোনের অনুমতি বন্ধ আছে। লাইভ মোড ব্যবহার করতে ডেস্কটপের সাউন্ড বা প্রাইভেসি সেটিংসে অনুমতি দিন।</translation>
    </message>
    <message id="The live transcription connection could not be opened.">
        <source></source>
        <translation>লাইভ ট্রান্সক্রিপশনের সংযোগ খোলা যায়নি।</translation>
    </message>
    <message id="The live transcription connection was closed.">
        <source></source>
        <translation>লাইভ ট্রান্সক্রিপশনের সংযোগ বন্ধ হয়ে গেছে।</translation>
    </message>
    <message id="You need to be signed in to use live mode.">
        <source></source>
        <translation>লাইভ মোড ব্যবহার করতে আপনাকে সাইন ইন করতে হবে।</translation>
    </message>
    <message id="The microphone could not be started.">
        <source></source>
        <translation>মাইক্রোফোন চালু করা যায়নি।</translation>
    </message>
    <message id="Live transcription error">
        <source></source>
        <translation>লাইভ ট্রান্সক্রিপশনে ত্রুটি</translation>
    </message>
    <message id="The connection dropped and we couldn't recover the recording.">
        <source></source>
        <translation>সংযোগ বিচ্ছিন্ন হয়েছে এবং আমরা রেকর্ডিংটি ফিরিয়ে আনতে পারিনি।</translation>
    </message>
    <message id="Microphone access is required. Please allow it in your desktop's sound or privacy settings.">
        <source></source>
        <translation>মাইক্রোফোনের অনুমতি প্রয়োজন। ডেস্কটপের সাউন্ড বা প্রাইভেসি সেটিংসে অনুমতি দিন।</translation>
    </message>
    <message id="The microphone was disconnected. What was recorded so far is kept — save it now, or reconnect a microphone and resume.">
        <source></source>
        <translation>মাইক্রোফোন বিচ্ছিন্ন হয়ে গেছে। এ পর্যন্ত যা রেকর্ড হয়েছে তা রাখা আছে — এখনই সংরক্ষণ করুন, অথবা মাইক্রোফোন আবার লাগিয়ে চালিয়ে যান।</translation>
    </message>
    <message id="No microphone is available yet. Reconnect one to resume, or save what was recorded.">
        <source></source>
        <translation>এখনও কোনো মাইক্রোফোন পাওয়া যাচ্ছে না। চালিয়ে যেতে একটি মাইক্রোফোন লাগান, অথবা যা রেকর্ড হয়েছে তা সংরক্ষণ করুন।</translation>
    </message>
    <message id="No backend is configured.">
        <source></source>
        <translation>কোনো সার্ভার সেট আপ করা নেই।</translation>
    </message>
    <message id="Transcription failed.">
        <source></source>
        <translation>ট্রান্সক্রিপশন ব্যর্থ হয়েছে।</translation>
    </message>
    <message id="The request timed out.">
        <source></source>
        <translation>অনুরোধের সময় শেষ হয়ে গেছে।</translation>
    </message>
    <message id="The request was cancelled.">
        <source></source>
        <translation>অনুরোধটি বাতিল করা হয়েছে।</translation>
    </message>
    <message id="No transcript in your language for this video.">
        <source></source>
        <translation>এই ভিডিওর আপনার ভাষায় কোনো ট্রান্সক্রিপ্ট নেই।</translation>
    </message>
    <message id="Invalid server URL">
        <source></source>
        <translation>সার্ভারের ঠিকানা সঠিক নয়</translation>
    </message>
    <message id="Invalid server response">
        <source></source>
        <translation>সার্ভারের উত্তর সঠিক নয়</translation>
    </message>
    <message id="Session expired. Please restart the app.">
        <source></source>
        <translation>সেশনের মেয়াদ শেষ হয়েছে। অ্যাপটি আবার চালু করুন।</translation>
    </message>
    <message id="Service temporarily unavailable. Please try again later.">
        <source></source>
        <translation>পরিষেবাটি সাময়িকভাবে পাওয়া যাচ্ছে না। পরে আবার চেষ্টা করুন।</translation>
    </message>
    <message id="The import took too long. Please try again.">
        <source></source>
        <translation>ইমপোর্টে অনেক বেশি সময় লেগেছে। আবার চেষ্টা করুন।</translation>
    </message>
    <message id="The request could not be written: a number is not finite.">
        <source></source>
        <translation>অনুরোধটি লেখা যায়নি: একটি সংখ্যা সসীম নয়।</translation>
    </message>
    <message id="The server's reply is not a JSON object.">
        <source></source>
        <translation>সার্ভারের উত্তর কোনো JSON অবজেক্ট নয়।</translation>
    </message>
    <message id="No audio input device is available.">
        <source></source>
        <translation>কোনো অডিও ইনপুট পাওয়া যাচ্ছে না।</translation>
    </message>
    <message id="The file could not be read as audio.">
        <source></source>
        <translation>ফাইলটি অডিও হিসেবে পড়া যায়নি।</translation>
    </message>
    <message id="The file has no audio that can be played.">
        <source></source>
        <translation>ফাইলে চালানোর মতো কোনো অডিও নেই।</translation>
    </message>
    <message id="The file's audio cannot be decoded.">
        <source></source>
        <translation>ফাইলের অডিও ডিকোড করা যাচ্ছে না।</translation>
    </message>
    <message id="The audio file could not be read to its end.">
        <source></source>
        <translation>অডিও ফাইলটি শেষ পর্যন্ত পড়া যায়নি।</translation>
    </message>
    <message id="No audio output is available.">
        <source></source>
        <translation>কোনো অডিও আউটপুট পাওয়া যাচ্ছে না।</translation>
    </message>
    <message id="The file does not exist.">
        <source></source>
        <translation>ফাইলটি নেই।</translation>
    </message>
    <message id="The file is not a readable audio file.">
        <source></source>
        <translation>ফাইলটি পড়ার মতো অডিও ফাইল নয়।</translation>
    </message>
    <message id="The file holds no audio.">
        <source></source>
        <translation>ফাইলে কোনো অডিও নেই।</translation>
    </message>
    <message id="The file has no audio track.">
        <source></source>
        <translation>ফাইলে কোনো অডিও ট্র্যাক নেই।</translation>
    </message>
    <message id="The audio track cannot be decoded.">
        <source></source>
        <translation>অডিও ট্র্যাকটি ডিকোড করা যাচ্ছে না।</translation>
    </message>
    <message id="No decoder">
        <source></source>
        <translation>কোনো ডিকোডার নেই</translation>
    </message>
    <message id="Decoder set-up failed">
        <source></source>
        <translation>ডিকোডার প্রস্তুত করা যায়নি</translation>
    </message>
    <message id="The M4A writer could not be created">
        <source></source>
        <translation>M4A ফাইল তৈরি করা যায়নি</translation>
    </message>
    <message id="No AAC encoder">
        <source></source>
        <translation>কোনো AAC এনকোডার নেই</translation>
    </message>
    <message id="Encoder set-up failed">
        <source></source>
        <translation>এনকোডার প্রস্তুত করা যায়নি</translation>
    </message>
    <message id="The output file could not be written">
        <source></source>
        <translation>আউটপুট ফাইল লেখা যায়নি</translation>
    </message>
    <message id="Out of memory">
        <source></source>
        <translation>যথেষ্ট মেমরি নেই</translation>
    </message>
    <message id="Resampler set-up failed">
        <source></source>
        <translation>রিস্যাম্পলার প্রস্তুত করা যায়নি</translation>
    </message>
    <message id="Resampling failed">
        <source></source>
        <translation>রিস্যাম্পলিং ব্যর্থ হয়েছে</translation>
    </message>
    <message id="Encoding failed">
        <source></source>
        <translation>এনকোড করা যায়নি</translation>
    </message>
    <message id="Decoding failed">
        <source></source>
        <translation>ডিকোড করা যায়নি</translation>
    </message>
    <message id="Reading the file failed">
        <source></source>
        <translation>ফাইল পড়া যায়নি</translation>
    </message>
    <message id="Google isn't configured.">
        <source></source>
        <translation>Google সেট আপ করা নেই।</translation>
    </message>
    <message id="Sign-in was cancelled or failed.">
        <source></source>
        <translation>সাইন ইন বাতিল হয়েছে বা ব্যর্থ হয়েছে।</translation>
    </message>
    <message id="Couldn't get calendar access.">
        <source></source>
        <translation>ক্যালেন্ডারে প্রবেশাধিকার পাওয়া যায়নি।</translation>
    </message>
    <message id="Please reconnect your calendar.">
        <source></source>
        <translation>আপনার ক্যালেন্ডার আবার সংযুক্ত করুন।</translation>
    </message>
    <message id="Couldn't load your calendar.">
        <source></source>
        <translation>আপনার ক্যালেন্ডার লোড করা যায়নি।</translation>
    </message>
    <message id="No transcript came back for this recording.">
        <source></source>
        <translation>এই রেকর্ডিংয়ের কোনো ট্রান্সক্রিপ্ট ফেরত আসেনি।</translation>
    </message>
    <message id="The live transcription ended before anything was heard.">
        <source></source>
        <translation>কিছু শোনার আগেই লাইভ ট্রান্সক্রিপশন শেষ হয়ে গেছে।</translation>
    </message>
    <message id="Ombrin was closed before the meeting was transcribed.">
        <source></source>
        <translation>মিটিংয়ের ট্রান্সক্রিপশন হওয়ার আগেই Ombrin বন্ধ হয়ে গেছে।</translation>
    </message>
    <message id="Please check the link and try again.">
        <source></source>
        <translation>লিংকটি দেখে আবার চেষ্টা করুন।</translation>
    </message>
    <message id="Couldn't generate a summary. Please try again.">
        <source></source>
        <translation>সারাংশ তৈরি করা যায়নি। আবার চেষ্টা করুন।</translation>
    </message>
    <message id="Couldn't generate a summary. Check your connection and try again.">
        <source></source>
        <translation>সারাংশ তৈরি করা যায়নি। সংযোগ দেখে আবার চেষ্টা করুন।</translation>
    </message>
    <message id="The summary came back empty. Please try again.">
        <source></source>
        <translation>সারাংশ খালি ফিরে এসেছে। আবার চেষ্টা করুন।</translation>
    </message>
    <message id="This video has no audio track to transcribe.">
        <source></source>
        <translation>এই ভিডিওতে ট্রান্সক্রাইব করার মতো কোনো অডিও ট্র্যাক নেই।</translation>
    </message>
    <message id="Produced an empty audio file.">
        <source></source>
        <translation>তৈরি হওয়া অডিও ফাইলটি খালি।</translation>
    </message>
    <message id="Export failed.">
        <source></source>
        <translation>এক্সপোর্ট ব্যর্থ হয়েছে।</translation>
    </message>
    <message id="Transcription failed: an unknown error occurred.">
        <source></source>
        <translation>ট্রান্সক্রিপশন ব্যর্থ হয়েছে: একটি অজানা ত্রুটি ঘটেছে।</translation>
    </message>
    <message id="This import took too long. Click to try again.">
        <source></source>
        <translation>এই ইমপোর্টে অনেক বেশি সময় লেগেছে। আবার চেষ্টা করতে ক্লিক করুন।</translation>
    </message>
    <message id="Podcast transcription failed.">
        <source></source>
        <translation>পডকাস্টের ট্রান্সক্রিপশন ব্যর্থ হয়েছে।</translation>
    </message>
    <message id="The audio file for this recording is missing, so it can't be transcribed again.">
        <source></source>
        <translation>এই রেকর্ডিংয়ের অডিও ফাইলটি নেই, তাই এটি আবার ট্রান্সক্রাইব করা যাবে না।</translation>
    </message>
    <message id="Processing stopped when Ombrin closed. Click Try Again to transcribe it.">
        <source></source>
        <translation>Ombrin বন্ধ হওয়ায় প্রক্রিয়াকরণ থেমে গেছে। ট্রান্সক্রাইব করতে আবার চেষ্টা করুন-এ ক্লিক করুন।</translation>
    </message>
    <message id="This recording was cut short when Ombrin closed. Click Try Again to transcribe it.">
        <source></source>
        <translation>Ombrin বন্ধ হওয়ায় এই রেকর্ডিংটি মাঝপথে কেটে গেছে। ট্রান্সক্রাইব করতে আবার চেষ্টা করুন-এ ক্লিক করুন।</translation>
    </message>
    <message id="The audio output could not be opened.">
        <source></source>
        <translation>অডিও আউটপুট খোলা যায়নি।</translation>
    </message>
    <message id="The connection closed before the server replied.">
        <source></source>
        <translation>সার্ভার উত্তর দেওয়ার আগেই সংযোগ বন্ধ হয়ে গেছে।</translation>
    </message>
    <message id="The audio libraries do not match this program.">
        <source></source>
        <translation>অডিও লাইব্রেরিগুলো এই প্রোগ্রামের সঙ্গে মেলে না।</translation>
    </message>
    <message id="The keyring is locked">
        <source></source>
        <translation>কিরিং লক করা আছে</translation>
    </message>
    <message id="Transcription failed: %1">
        <source></source>
        <translation>ট্রান্সক্রিপশন ব্যর্থ হয়েছে: %1</translation>
    </message>
    <message id="Server error (%1): %2">
        <source></source>
        <translation>সার্ভার ত্রুটি (%1): %2</translation>
    </message>
    <message id="Failed to start recording: %1">
        <source></source>
        <translation>রেকর্ডিং শুরু করা যায়নি: %1</translation>
    </message>
    <message id="The audio file could not be opened. %1">
        <source></source>
        <translation>অডিও ফাইল খোলা যায়নি। %1</translation>
    </message>
    <message id="Couldn't extract audio from the video. %1">
        <source></source>
        <translation>ভিডিও থেকে অডিও বের করা যায়নি। %1</translation>
    </message>
    <message id="Couldn’t export Word file. %1">
        <source></source>
        <translation>Word ফাইল এক্সপোর্ট করা যায়নি। %1</translation>
    </message>
    <message id="Your recording was %1 — the limit is %2.">
        <source></source>
        <translation>আপনার রেকর্ডিং ছিল %1 — সীমা %2।</translation>
    </message>
    <message id="The extracted audio is too large (%1 MB). The limit is 25 MB — try a shorter clip.">
        <source></source>
        <translation>বের করা অডিওটি খুব বড় (%1 MB)। সীমা ২৫ MB — ছোট কোনো ক্লিপ চেষ্টা করুন।</translation>
    </message>
    <message id="The file “%1” couldn’t be opened because there is no such file.">
        <source></source>
        <translation>“%1” ফাইলটি খোলা যায়নি, কারণ এমন কোনো ফাইল নেই।</translation>
    </message>
    <message id="“%1” couldn’t be copied because an item with the same name already exists.">
        <source></source>
        <translation>একই নামের একটি আইটেম আগে থেকেই থাকায় “%1” কপি করা যায়নি।</translation>
    </message>
    <message id="“%1” couldn’t be copied: %2">
        <source></source>
        <translation>“%1” কপি করা যায়নি: %2</translation>
    </message>
    <message id="The file “%1” couldn’t be opened: %2">
        <source></source>
        <translation>“%1” ফাইলটি খোলা যায়নি: %2</translation>
    </message>
    <message id="The file “%1” couldn’t be read: %2">
        <source></source>
        <translation>“%1” ফাইলটি পড়া যায়নি: %2</translation>
    </message>
    <message id="Could not write %1">
        <source></source>
        <translation>%1 লেখা যায়নি</translation>
    </message>
    <message id="The rewritten file could not replace the original (%1).">
        <source></source>
        <translation>নতুন করে লেখা ফাইলটি মূল ফাইলের জায়গা নিতে পারেনি (%1)।</translation>
    </message>
    <message id="The audio libraries could not be loaded: %1">
        <source></source>
        <translation>অডিও লাইব্রেরি লোড করা যায়নি: %1</translation>
    </message>
    <message id="The audio output stopped (error %1).">
        <source></source>
        <translation>অডিও আউটপুট থেমে গেছে (ত্রুটি %1)।</translation>
    </message>
    <message id="The audio input could not be opened (error %1).">
        <source></source>
        <translation>অডিও ইনপুট খোলা যায়নি (ত্রুটি %1)।</translation>
    </message>
    <message id="The file could not be opened as media (%1).">
        <source></source>
        <translation>ফাইলটি মিডিয়া হিসেবে খোলা যায়নি (%1)।</translation>
    </message>
    <message id="The file could not be read as media (%1).">
        <source></source>
        <translation>ফাইলটি মিডিয়া হিসেবে পড়া যায়নি (%1)।</translation>
    </message>
    <message id="The audio's sample rate (%1 Hz) is not one audio uses.">
        <source></source>
        <translation>অডিওর স্যাম্পল রেট (%1 Hz) ব্যবহারযোগ্য নয়।</translation>
    </message>
    <message id="The server's reply is not valid JSON (%1).">
        <source></source>
        <translation>সার্ভারের উত্তর সঠিক JSON নয় (%1)।</translation>
    </message>
    <message id="The microphone did not respond.">
        <source></source>
        <translation>মাইক্রোফোন সাড়া দেয়নি।</translation>
    </message>
    <message id="Couldn't open the web browser.">
        <source></source>
        <translation>ওয়েব ব্রাউজার খোলা যায়নি।</translation>
    </message>
    <message id="Couldn’t send your feedback. Please check your connection and try again.">
        <source></source>
        <translation>আপনার মতামত পাঠানো যায়নি। সংযোগ দেখে আবার চেষ্টা করুন।</translation>
    </message>
    <message id="Couldn't send your report. Please check your connection and try again.">
        <source></source>
        <translation>আপনার রিপোর্ট পাঠানো যায়নি। সংযোগ দেখে আবার চেষ্টা করুন।</translation>
    </message>
    <message id="Unknown error">
        <source></source>
        <translation>অজানা ত্রুটি</translation>
    </message>
    <message id="Your data has been deleted from our servers, but the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>আপনার ডেটা আমাদের সার্ভার থেকে মোছা হয়েছে, কিন্তু এই ডিভাইসের নোটগুলো মোছা যায়নি। সেগুলো এখনও এখানে আছে। আবার চেষ্টা করুন।</translation>
    </message>
    <message id="Our servers did not accept this device's session, so the deletion there could not be confirmed, and the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>আমাদের সার্ভার এই ডিভাইসের সেশন গ্রহণ করেনি, তাই সেখানে মোছা নিশ্চিত করা যায়নি, আর এই ডিভাইসের নোটগুলো মোছা যায়নি। সেগুলো এখনও এখানে আছে। আবার চেষ্টা করুন।</translation>
    </message>
    <message id="This device had no session with our servers, so nothing could be deleted there, and the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>আমাদের সার্ভারে এই ডিভাইসের কোনো সেশন ছিল না, তাই সেখানে কিছুই মোছা যায়নি, আর এই ডিভাইসের নোটগুলো মোছা যায়নি। সেগুলো এখনও এখানে আছে। আবার চেষ্টা করুন।</translation>
    </message>
    <message id="Could not delete your data. Please check your internet connection and try again.&#xA;&#xA;(%1)">
        <source></source>
        <translation>আপনার ডেটা মোছা যায়নি। ইন্টারনেট সংযোগ দেখে আবার চেষ্টা করুন।

(%1)</translation>
    </message>
    <message id="Not synced yet">
        <source></source>
        <translation>এখনও সিঙ্ক হয়নি</translation>
    </message>
    <message id="Synced %1">
        <source></source>
        <translation>সিঙ্ক হয়েছে: %1</translation>
    </message>
    <message id="Couldn’t create the text file.">
        <source></source>
        <translation>টেক্সট ফাইল তৈরি করা যায়নি।</translation>
    </message>
    <message id="Couldn’t create the PDF.">
        <source></source>
        <translation>PDF তৈরি করা যায়নি।</translation>
    </message>
    <message id="%1 remaining (30 min limit)">
        <source></source>
        <translation>%1 বাকি (৩০ মিনিটের সীমা)</translation>
    </message>
    <message id="This file has no audio to transcribe. It may be empty or not an audio file.">
        <source></source>
        <translation>এই ফাইলে ট্রান্সক্রাইব করার মতো কোনো অডিও নেই। এটি হয়তো খালি, অথবা অডিও ফাইল নয়।</translation>
    </message>
    <message id="No audio is coming from the microphone. What was recorded so far is kept — save it now, or wait for the microphone to respond.">
        <source></source>
        <translation>মাইক্রোফোন থেকে কোনো অডিও আসছে না। এ পর্যন্ত যা রেকর্ড হয়েছে তা রাখা আছে — এখনই সেভ করুন, অথবা মাইক্রোফোন সাড়া দেওয়া পর্যন্ত অপেক্ষা করুন।</translation>
    </message>
    <message id="NO AUDIO">
        <source></source>
        <translation>কোনো অডিও নেই</translation>
    </message>
    <message id="End the recording?">
        <source></source>
        <translation>রেকর্ডিং শেষ করবেন?</translation>
    </message>
    <message id="Closing Ombrin ends the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Ombrin বন্ধ করলে চলমান রেকর্ডিং শেষ হয়ে যাবে। যা রেকর্ড হয়েছে তা সেভ করবেন, নাকি বাদ দেবেন?</translation>
    </message>
    <message id="Small Size">
        <source></source>
        <translation>ছোট আকার</translation>
    </message>
    <message id="Medium Size">
        <source></source>
        <translation>মাঝারি আকার</translation>
    </message>
    <message id="Remove Widget">
        <source></source>
        <translation>উইজেট সরান</translation>
    </message>
    <message id="Close Now">
        <source></source>
        <translation>এখনই বন্ধ করুন</translation>
    </message>
    <message id="Ombrin will close when the meeting is saved and the recording is transcribed.">
        <source></source>
        <translation>মিটিং সেভ হলে এবং রেকর্ডিং ট্রান্সক্রাইব হলে Ombrin বন্ধ হবে।</translation>
    </message>
    <message id="Ombrin will close when the meeting is saved.">
        <source></source>
        <translation>মিটিং সেভ হলে Ombrin বন্ধ হবে।</translation>
    </message>
    <message id="Ombrin will close when the recording is transcribed.">
        <source></source>
        <translation>রেকর্ডিং ট্রান্সক্রাইব হলে Ombrin বন্ধ হবে।</translation>
    </message>
    <message id="End the meeting and the recording?">
        <source></source>
        <translation>মিটিং ও রেকর্ডিং শেষ করবেন?</translation>
    </message>
    <message id="Closing Ombrin ends the meeting and the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Ombrin বন্ধ করলে চলমান মিটিং ও রেকর্ডিং শেষ হয়ে যাবে। যা রেকর্ড হয়েছে তা সেভ করবেন, নাকি বাদ দেবেন?</translation>
    </message>
    <message id="Leaving this screen ends the meeting in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>এই স্ক্রিন ছেড়ে গেলে চলমান মিটিং শেষ হয়ে যাবে। যা রেকর্ড হয়েছে তা সেভ করবেন, নাকি বাদ দেবেন?</translation>
    </message>
    <message id="Leaving this screen ends the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>এই স্ক্রিন ছেড়ে গেলে চলমান রেকর্ডিং শেষ হয়ে যাবে। যা রেকর্ড হয়েছে তা সেভ করবেন, নাকি বাদ দেবেন?</translation>
    </message>
    <message id="Your notes database couldn’t be opened and was reset. The old database was kept beside it as “%1”.">
        <source></source>
        <translation>আপনার নোটের ডেটাবেস খোলা যায়নি, তাই সেটি রিসেট করা হয়েছে। পুরোনো ডেটাবেসটি পাশেই “%1” নামে রাখা আছে।</translation>
    </message>
    <message id="Aprox &lt; 1 min">
        <source></source>
        <translation>আনুমানিক &lt; ১ মিনিট</translation>
    </message>
    <message id="Enjoy Summary">
        <source></source>
        <translation>সারাংশ দেখুন</translation>
    </message>
    <message id="a few minutes">
        <source></source>
        <translation>কয়েক মিনিট</translation>
    </message>
    <message id="View Note">
        <source></source>
        <translation>নোট দেখুন</translation>
    </message>
    <message id="Uploading...">
        <source></source>
        <translation>আপলোড হচ্ছে…</translation>
    </message>
    <message id="Transcribing">
        <source></source>
        <translation>ট্রান্সক্রাইব হচ্ছে</translation>
    </message>
    <message id="Identifying Speakers">
        <source></source>
        <translation>বক্তাদের শনাক্ত করা হচ্ছে</translation>
    </message>
    <message id="Choosing best template">
        <source></source>
        <translation>সেরা টেমপ্লেট বেছে নেওয়া হচ্ছে</translation>
    </message>
    <message id="Summarizing">
        <source></source>
        <translation>সারাংশ তৈরি হচ্ছে</translation>
    </message>
    <message id="Finishing Up...">
        <source></source>
        <translation>শেষ করা হচ্ছে…</translation>
    </message>
    <message id="Speaker">
        <source></source>
        <translation>বক্তা</translation>
    </message>
    <message id="Speaker %1">
        <source></source>
        <translation>বক্তা %1</translation>
    </message>
    <message id="The server refused the connection.">
        <source></source>
        <translation>সার্ভার সংযোগ প্রত্যাখ্যান করেছে।</translation>
    </message>
    <message id="A secure connection to the server could not be made.">
        <source></source>
        <translation>সার্ভারের সাথে নিরাপদ সংযোগ তৈরি করা যায়নি।</translation>
    </message>
    <message id="The internet connection appears to be offline.">
        <source></source>
        <translation>ইন্টারনেট সংযোগ অফলাইন বলে মনে হচ্ছে।</translation>
    </message>
    <message id="The server “%1” could not be found. Check your internet connection.">
        <source></source>
        <translation>সার্ভার “%1” খুঁজে পাওয়া যায়নি। আপনার ইন্টারনেট সংযোগ পরীক্ষা করুন।</translation>
    </message>
    <message id="Preparing audio…">
        <source></source>
        <translation>অডিও প্রস্তুত হচ্ছে…</translation>
    </message>
    <message id="Nothing was recorded: no sound came from the microphone. Check that it is connected, switched on and not muted, then try again.">
        <source></source>
        <translation>কিছুই রেকর্ড হয়নি: মাইক্রোফোন থেকে কোনো শব্দ আসেনি। এটি সংযুক্ত, চালু এবং মিউট করা নেই কিনা দেখে নিন, তারপর আবার চেষ্টা করুন।</translation>
    </message>
    <message id="No microphone was found. Connect a microphone, or choose one as the input device in your desktop's sound settings, then try again.">
        <source></source>
        <translation>কোনো মাইক্রোফোন পাওয়া যায়নি। একটি মাইক্রোফোন সংযুক্ত করুন, অথবা আপনার ডেস্কটপের সাউন্ড সেটিংসে সেটিকে ইনপুট ডিভাইস হিসেবে বেছে নিন, তারপর আবার চেষ্টা করুন।</translation>
    </message>
    <message id="Nothing was saved: the disk took none of the recording (it may be full). Free some space, then try again.">
        <source></source>
        <translation>কিছুই সংরক্ষিত হয়নি: ডিস্ক রেকর্ডিংয়ের কোনো অংশই নেয়নি (হয়তো এটি ভরে গেছে)। কিছু জায়গা খালি করুন, তারপর আবার চেষ্টা করুন।</translation>
    </message>
    <message id="The disk stopped taking the recording (it may be full). What was saved until then is kept — save it now.">
        <source></source>
        <translation>ডিস্ক আর রেকর্ডিং নিচ্ছে না (হয়তো এটি ভরে গেছে)। ততক্ষণ পর্যন্ত যা সংরক্ষিত হয়েছে তা রাখা আছে — এখনই সেটি সংরক্ষণ করুন।</translation>
    </message>
    <message id="DISK ERROR">
        <source></source>
        <translation>ডিস্ক ত্রুটি</translation>
    </message>
    <message id="The disk did not take a new recording (it may be full or read-only).">
        <source></source>
        <translation>ডিস্ক নতুন রেকর্ডিং নেয়নি (হয়তো এটি ভরে গেছে বা শুধু পড়ার জন্য)।</translation>
    </message>
    <message id="Folder Name">
        <source></source>
        <translation>ফোল্ডারের নাম</translation>
    </message>
    <message id="NOT RECORDING">
        <source></source>
        <translation>রেকর্ড হচ্ছে না</translation>
    </message>
    <message id="The audio of this recording was lost: it had not reached the disk when Ombrin closed.">
        <source></source>
        <translation>এই রেকর্ডিংয়ের অডিও হারিয়ে গেছে: Ombrin বন্ধ হওয়ার সময় এটি তখনও ডিস্কে পৌঁছায়নি।</translation>
    </message>
    <message id="The conversion was stopped.">
        <source></source>
        <translation>রূপান্তর থামানো হয়েছে।</translation>
    </message>
    <message id="The disk took none of the meeting's audio (it may be full), and nothing more is recorded. Done saves the transcript so far, without audio.">
        <source></source>
        <translation>ডিস্ক মিটিংয়ের অডিওর কোনো অংশই নেয়নি (হয়তো এটি ভরে গেছে), এবং আর কিছুই রেকর্ড হচ্ছে না। “সম্পন্ন” এখন পর্যন্ত ট্রান্সক্রিপ্ট অডিও ছাড়া সংরক্ষণ করে।</translation>
    </message>
    <message id="Transcription failed — the audio was lost">
        <source></source>
        <translation>ট্রান্সক্রিপশন ব্যর্থ — অডিও হারিয়ে গেছে</translation>
    </message>
    <message id="Your recording is still being written to the disk. Keep Ombrin open until it is saved; transcription starts then.">
        <source></source>
        <translation>আপনার রেকর্ডিং এখনও ডিস্কে লেখা হচ্ছে। এটি সংরক্ষিত না হওয়া পর্যন্ত Ombrin খোলা রাখুন; তারপর ট্রান্সক্রিপশন শুরু হবে।</translation>
    </message>
    <message id="Ombrin is still finishing a recording on the disk. It will start as soon as the disk answers.">
        <source></source>
        <translation>Ombrin এখনও একটি রেকর্ডিং ডিস্কে লেখা শেষ করছে। ডিস্ক সাড়া দিলেই এটি চালু হবে।</translation>
    </message>
    <message id="Ombrin is already open but does not answer yet. It will come forward as soon as it does.">
        <source></source>
        <translation>Ombrin ইতিমধ্যে খোলা আছে, কিন্তু এখনও সাড়া দিচ্ছে না। সাড়া দিলেই এটি সামনে আসবে।</translation>
    </message>
    <message id="Ombrin is still finishing a recording on the disk and could not start. Try again once the disk answers.">
        <source></source>
        <translation>Ombrin এখনও একটি রেকর্ডিং ডিস্কে লেখা শেষ করছে, তাই চালু হতে পারেনি। ডিস্ক সাড়া দিলে আবার চেষ্টা করুন।</translation>
    </message>
    <message id="Ombrin is already open but did not answer. Try again in a moment.">
        <source></source>
        <translation>Ombrin ইতিমধ্যে খোলা আছে, কিন্তু সাড়া দেয়নি। একটু পরে আবার চেষ্টা করুন।</translation>
    </message>
    <message id="The copy was stopped.">
        <source></source>
        <translation>কপি করা থামানো হয়েছে।</translation>
    </message>
    <message id="Ombrin will close when the recording is saved.">
        <source></source>
        <translation>রেকর্ডিং সংরক্ষিত হলে Ombrin বন্ধ হবে।</translation>
    </message>
    <message id="The file “%1” changed while it was being sent.">
        <source></source>
        <translation>“%1” ফাইলটি পাঠানোর সময় বদলে গেছে।</translation>
    </message>
    <message id="Still being written to the disk…">
        <source></source>
        <translation>এখনও ডিস্কে লেখা হচ্ছে…</translation>
    </message>
    <message id="Ombrin is still closing. It will start as soon as it has closed.">
        <source></source>
        <translation>Ombrin এখনও বন্ধ হচ্ছে। বন্ধ হলেই এটি চালু হবে।</translation>
    </message>
    <message id="Ombrin is still closing and could not start. Try again in a moment.">
        <source></source>
        <translation>Ombrin এখনও বন্ধ হচ্ছে, তাই চালু হতে পারেনি। একটু পরে আবার চেষ্টা করুন।</translation>
    </message>
    <message id="The audio after a damaged part of the file could not be read">
        <source></source>
        <translation>ফাইলের ক্ষতিগ্রস্ত অংশের পরের অডিও পড়া যায়নি</translation>
    </message>
    <message id="The file holds data that may be audio, but none of it could be read.">
        <source></source>
        <translation>ফাইলে এমন ডেটা আছে যা অডিও হতে পারে, কিন্তু তার কিছুই পড়া যায়নি।</translation>
    </message>
</context>
</TS>
