<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant" sourcelanguage="en">
<context>
    <name></name>
    <message id="Ombrin">
        <source></source>
        <translation>Ombrin</translation>
    </message>
    <message id="Anything with a voice becomes a note.">
        <source></source>
        <translation>有聲音的一切，都能變成筆記。</translation>
    </message>
    <message id="Continue with email">
        <source></source>
        <translation>使用電子郵件繼續</translation>
    </message>
    <message id="Continue as guest">
        <source></source>
        <translation>以訪客身份繼續</translation>
    </message>
    <message id="Privacy Policy">
        <source></source>
        <translation>隱私政策</translation>
    </message>
    <message id="Change">
        <source></source>
        <translation>更改</translation>
    </message>
    <message id="What's your email?">
        <source></source>
        <translation>你的電子郵件地址是？</translation>
    </message>
    <message id="We'll check if you already have an account or help you create one.">
        <source></source>
        <translation>我們會檢查你是否已有帳號，或協助你建立一個。</translation>
    </message>
    <message id="Email address">
        <source></source>
        <translation>電子郵件地址</translation>
    </message>
    <message id="Enter your email">
        <source></source>
        <translation>輸入你的電子郵件</translation>
    </message>
    <message id="Welcome — let's set&#xA;up your account">
        <source></source>
        <translation>歡迎！我們來設定
你的帳號</translation>
    </message>
    <message id="First name">
        <source></source>
        <translation>名字</translation>
    </message>
    <message id="Enter your first name">
        <source></source>
        <translation>輸入你的名字</translation>
    </message>
    <message id="Password">
        <source></source>
        <translation>密碼</translation>
    </message>
    <message id="We'll email you a 6-digit code to confirm this address.">
        <source></source>
        <translation>我們會向你傳送一個 6 位驗證碼來確認此地址。</translation>
    </message>
    <message id="Confirm your email">
        <source></source>
        <translation>確認你的電子郵件</translation>
    </message>
    <message id="Your 6-digit code">
        <source></source>
        <translation>你的 6 位驗證碼</translation>
    </message>
    <message id="Send a new code">
        <source></source>
        <translation>重新發送驗證碼</translation>
    </message>
    <message id="Your Ombrin account is ready.">
        <source></source>
        <translation>你的 Ombrin 帳號已準備就緒。</translation>
    </message>
    <message id="You can manage your account anytime in Settings.">
        <source></source>
        <translation>你可以隨時在設定中管理帳號。</translation>
    </message>
    <message id="Welcome back, %1">
        <source></source>
        <translation>歡迎回來，%1</translation>
    </message>
    <message id="Welcome back">
        <source></source>
        <translation>歡迎回來</translation>
    </message>
    <message id="You're all set, %1">
        <source></source>
        <translation>一切就緒，%1</translation>
    </message>
    <message id="Continue with Google">
        <source></source>
        <translation>使用 Google 繼續</translation>
    </message>
    <message id="Continue conversation">
        <source></source>
        <translation>繼續對話</translation>
    </message>
    <message id="Send">
        <source></source>
        <translation>傳送</translation>
    </message>
    <message id="New tool">
        <source></source>
        <translation>新工具</translation>
    </message>
    <message id="AI Tools">
        <source></source>
        <translation>AI 工具</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>關閉</translation>
    </message>
    <message id="Clear conversation">
        <source></source>
        <translation>清除對話</translation>
    </message>
    <message id="Ask anything about this transcript…">
        <source></source>
        <translation>就此轉錄內容隨便問…</translation>
    </message>
    <message id="Star the actions you use most and they'll show up here.">
        <source></source>
        <translation>為最常用的操作加星標，它們就會顯示在這裡。</translation>
    </message>
    <message id="More languages…">
        <source></source>
        <translation>更多語言…</translation>
    </message>
    <message id="Create your own AI tool">
        <source></source>
        <translation>建立你自己的 AI 工具</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>編輯</translation>
    </message>
    <message id="Remove from Favorites">
        <source></source>
        <translation>從收藏中移除</translation>
    </message>
    <message id="Add to Favorites">
        <source></source>
        <translation>新增到收藏</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>刪除</translation>
    </message>
    <message id="Delete “%1”?">
        <source></source>
        <translation>刪除「%1」？</translation>
    </message>
    <message id="This can't be undone.">
        <source></source>
        <translation>此操作無法復原。</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>取消</translation>
    </message>
    <message id="Clear this conversation?">
        <source></source>
        <translation>清除此對話？</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>清除</translation>
    </message>
    <message id="More options">
        <source></source>
        <translation>更多選項</translation>
    </message>
    <message id="Templates">
        <source></source>
        <translation>範本</translation>
    </message>
    <message id="Tell the AI exactly what to do with the transcript…">
        <source></source>
        <translation>告訴 AI 要如何處理這份轉錄內容…</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>儲存</translation>
    </message>
    <message id="Edit AI Tool">
        <source></source>
        <translation>編輯 AI 工具</translation>
    </message>
    <message id="New AI Tool">
        <source></source>
        <translation>新增 AI 工具</translation>
    </message>
    <message id="View Privacy Policy">
        <source></source>
        <translation>檢視隱私政策</translation>
    </message>
    <message id="I Understand">
        <source></source>
        <translation>我已瞭解</translation>
    </message>
    <message id="How Ombrin Handles Your Audio">
        <source></source>
        <translation>Ombrin 如何處理你的音訊</translation>
    </message>
    <message id="To transcribe your voice and power AI features, Ombrin sends your audio recordings and transcripts to OpenAI for processing. Ombrin never sends your name, email, or account details along with your audio — and creating an account is optional. OpenAI does not use this data to train its models and deletes it within 30 days. Your notes are stored on your device, and you can delete all your data anytime in Settings.">
        <source></source>
        <translation>為了轉錄你的語音並提供 AI 功能，Ombrin 會將你的錄音和轉錄內容傳送給 OpenAI 處理。Ombrin 絕不會隨音訊一起傳送你的姓名、電子郵件或帳號資訊，而且建立帳號是可選的。OpenAI 不會使用這些資料訓練其模型，並會在 30 天內刪除。你的筆記儲存在你的裝置上，你可以隨時在設定中刪除所有資料。</translation>
    </message>
    <message id="Select a note">
        <source></source>
        <translation>選擇一則筆記</translation>
    </message>
    <message id="Choose a note from the list, or record something new.">
        <source></source>
        <translation>從清單中選擇一則筆記，或錄製新內容。</translation>
    </message>
    <message id="Storage Problem">
        <source></source>
        <translation>儲存問題</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>確定</translation>
    </message>
    <message id="How's Ombrin working for you?">
        <source></source>
        <translation>Ombrin 用起來怎麼樣？</translation>
    </message>
    <message id="Loving it">
        <source></source>
        <translation>很喜歡</translation>
    </message>
    <message id="Could be better">
        <source></source>
        <translation>還可以更好</translation>
    </message>
    <message id="Record">
        <source></source>
        <translation>錄音</translation>
    </message>
    <message id="Quick voice note">
        <source></source>
        <translation>快速語音筆記</translation>
    </message>
    <message id="Live meeting">
        <source></source>
        <translation>即時會議</translation>
    </message>
    <message id="Real-time transcript with speakers">
        <source></source>
        <translation>帶說話人的即時轉錄</translation>
    </message>
    <message id="Import">
        <source></source>
        <translation>匯入</translation>
    </message>
    <message id="Audio, video, podcasts &amp; links">
        <source></source>
        <translation>音訊、影片、Podcast 和連結</translation>
    </message>
    <message id="Home">
        <source></source>
        <translation>首頁</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>設定</translation>
    </message>
    <message id="Answer length">
        <source></source>
        <translation>回答長度</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>複製</translation>
    </message>
    <message id="Share">
        <source></source>
        <translation>分享</translation>
    </message>
    <message id="Conversation">
        <source></source>
        <translation>對話</translation>
    </message>
    <message id="Thinking...">
        <source></source>
        <translation>正在思考...</translation>
    </message>
    <message id="How can I help you?">
        <source></source>
        <translation>有什麼可以協助你？</translation>
    </message>
    <message id="Error">
        <source></source>
        <translation>錯誤</translation>
    </message>
    <message id="Something went wrong">
        <source></source>
        <translation>出了點問題</translation>
    </message>
    <message id="Clear conversation?">
        <source></source>
        <translation>清除對話？</translation>
    </message>
    <message id="This cannot be undone.">
        <source></source>
        <translation>此操作無法復原。</translation>
    </message>
    <message id="Translate To">
        <source></source>
        <translation>翻譯為</translation>
    </message>
    <message id="Auto-Detect Language">
        <source></source>
        <translation>自動偵測語言</translation>
    </message>
    <message id="Preferred">
        <source></source>
        <translation>常用</translation>
    </message>
    <message id="All Languages">
        <source></source>
        <translation>所有語言</translation>
    </message>
    <message id="Add to Ombrin">
        <source></source>
        <translation>新增到 Ombrin</translation>
    </message>
    <message id="Coming soon">
        <source></source>
        <translation>即將推出</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>今天</translation>
    </message>
    <message id="Yesterday">
        <source></source>
        <translation>昨天</translation>
    </message>
    <message id="All">
        <source></source>
        <translation>全部</translation>
    </message>
    <message id="Edit Folder">
        <source></source>
        <translation>編輯資料夾</translation>
    </message>
    <message id="Delete Folder">
        <source></source>
        <translation>刪除資料夾</translation>
    </message>
    <message id="e.g. Work Meetings">
        <source></source>
        <translation>例如：工作會議</translation>
    </message>
    <message id="This video has no captions in your language. Choose one:">
        <source></source>
        <translation>此影片沒有你所用語言的字幕。請選擇一種：</translation>
    </message>
    <message id="This video doesn't have captions we can use. Try another video.">
        <source></source>
        <translation>此影片沒有可用的字幕。請換一個影片試試。</translation>
    </message>
    <message id="Ombrin is busy right now. Please try again in a moment.">
        <source></source>
        <translation>Ombrin 目前繁忙，請稍後再試。</translation>
    </message>
    <message id="This is taking longer than expected. Check your connection and try again.">
        <source></source>
        <translation>耗時比預期更長。請檢查網路連線後重試。</translation>
    </message>
    <message id="Couldn't reach Ombrin. Check your connection and try again.">
        <source></source>
        <translation>無法連線到 Ombrin。請檢查網路連線後重試。</translation>
    </message>
    <message id="Move to Folder">
        <source></source>
        <translation>移到資料夾</translation>
    </message>
    <message id="All Notes">
        <source></source>
        <translation>所有筆記</translation>
    </message>
    <message id="New Folder">
        <source></source>
        <translation>新增資料夾</translation>
    </message>
    <message id="%1 · %2">
        <source></source>
        <translation>%1 · %2</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>返回</translation>
    </message>
    <message id="Transcribing…">
        <source></source>
        <translation>正在轉錄…</translation>
    </message>
    <message id="Transcribing… about a minute">
        <source></source>
        <translation>正在轉錄…約需一分鐘</translation>
    </message>
    <message id="Transcribing… a few minutes">
        <source></source>
        <translation>正在轉錄…需幾分鐘</translation>
    </message>
    <message id="Transcribing… this may take several minutes">
        <source></source>
        <translation>正在轉錄…可能需要幾分鐘</translation>
    </message>
    <message id="· Taking longer than usual…">
        <source></source>
        <translation>· 比平時更久…</translation>
    </message>
    <message id="· %1">
        <source></source>
        <translation>· %1</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>筆記</translation>
    </message>
    <message id="Search notes &amp; transcripts">
        <source></source>
        <translation>搜尋筆記和轉錄內容</translation>
    </message>
    <message id="No recordings in this folder">
        <source></source>
        <translation>此資料夾中沒有錄音</translation>
    </message>
    <message id="Move recordings here, or record a new one.">
        <source></source>
        <translation>將錄音移到這裡，或錄製一則新的。</translation>
    </message>
    <message id="No recordings yet">
        <source></source>
        <translation>還沒有錄音</translation>
    </message>
    <message id="Movies">
        <source></source>
        <translation>影片</translation>
    </message>
    <message id="Audio">
        <source></source>
        <translation>音訊</translation>
    </message>
    <message id="Upload video">
        <source></source>
        <translation>上傳影片</translation>
    </message>
    <message id="Upload audio">
        <source></source>
        <translation>上傳音訊</translation>
    </message>
    <message id="An unknown error occurred">
        <source></source>
        <translation>發生未知錯誤</translation>
    </message>
    <message id="Rename Note">
        <source></source>
        <translation>重新命名筆記</translation>
    </message>
    <message id="Enter a new name for this note">
        <source></source>
        <translation>為此筆記輸入新名稱</translation>
    </message>
    <message id="Note title">
        <source></source>
        <translation>筆記標題</translation>
    </message>
    <message id="Delete Folder?">
        <source></source>
        <translation>刪除資料夾？</translation>
    </message>
    <message id="Notes in this folder will be moved to All Notes.">
        <source></source>
        <translation>此資料夾中的筆記將移到「所有筆記」。</translation>
    </message>
    <message id="Rename">
        <source></source>
        <translation>重新命名</translation>
    </message>
    <message id="Share as">
        <source></source>
        <translation>分享為</translation>
    </message>
    <message id="Copy Transcript">
        <source></source>
        <translation>複製轉錄內容</translation>
    </message>
    <message id="Reconnecting…">
        <source></source>
        <translation>正在重新連線…</translation>
    </message>
    <message id="The connection dropped, so we're saving your meeting from the recording. Hang tight — nothing is lost.">
        <source></source>
        <translation>連線已中斷，我們正在根據錄音儲存你的會議。請稍候，內容不會丟失。</translation>
    </message>
    <message id="Discard">
        <source></source>
        <translation>放棄</translation>
    </message>
    <message id="Stop and save">
        <source></source>
        <translation>停止並儲存</translation>
    </message>
    <message id="Listening…">
        <source></source>
        <translation>正在聆聽…</translation>
    </message>
    <message id="Start talking — the transcript will appear here, with each speaker labeled.">
        <source></source>
        <translation>開始說話吧，轉錄內容會顯示在這裡，並標註每位說話人。</translation>
    </message>
    <message id="Couldn't start live transcription">
        <source></source>
        <translation>無法開始即時轉錄</translation>
    </message>
    <message id="Rename speaker">
        <source></source>
        <translation>重新命名說話人</translation>
    </message>
    <message id="Name (e.g. Maya)">
        <source></source>
        <translation>名稱（例如：Maya）</translation>
    </message>
    <message id="This name is used everywhere in this note.">
        <source></source>
        <translation>此名稱將用於這則筆記的所有位置。</translation>
    </message>
    <message id="Meeting">
        <source></source>
        <translation>會議</translation>
    </message>
    <message id="Couldn't join the meeting">
        <source></source>
        <translation>無法加入會議</translation>
    </message>
    <message id="The transcript appears here once people start talking. Ombrin is visible in the participant list as “Ombrin Notetaker.”">
        <source></source>
        <translation>有人開始說話後，轉錄內容會顯示在這裡。Ombrin 在與會者清單中顯示為「Ombrin Notetaker」。</translation>
    </message>
    <message id="Join">
        <source></source>
        <translation>加入</translation>
    </message>
    <message id="Connect Google Calendar">
        <source></source>
        <translation>連線 Google 日曆</translation>
    </message>
    <message id="Join a meeting">
        <source></source>
        <translation>加入會議</translation>
    </message>
    <message id="FROM YOUR CALENDAR">
        <source></source>
        <translation>來自你的日曆</translation>
    </message>
    <message id="Loading your meetings…">
        <source></source>
        <translation>正在載入你的會議…</translation>
    </message>
    <message id="No upcoming meetings with a video link in the next 7 days.">
        <source></source>
        <translation>未來 7 天內沒有帶影片連結的會議。</translation>
    </message>
    <message id="Disconnect calendar">
        <source></source>
        <translation>中斷日曆連線</translation>
    </message>
    <message id="OR PASTE A LINK">
        <source></source>
        <translation>或貼上連結</translation>
    </message>
    <message id="Join meeting">
        <source></source>
        <translation>加入會議</translation>
    </message>
    <message id="Ombrin joins as “Ombrin Notetaker” — everyone in the meeting can see it's there.">
        <source></source>
        <translation>Ombrin 會以「Ombrin Notetaker」身份加入，會議中的每個人都能看到它。</translation>
    </message>
    <message id="Automatic">
        <source></source>
        <translation>自動</translation>
    </message>
    <message id="Detect any language (recommended)">
        <source></source>
        <translation>偵測任意語言（推薦）</translation>
    </message>
    <message id="Meeting languages">
        <source></source>
        <translation>會議語言</translation>
    </message>
    <message id="Ombrin detects any language automatically — you don't need to know them in advance. Only if similar languages get mixed up (like Japanese and Chinese) does picking the ones you expect help keep them apart.">
        <source></source>
        <translation>Ombrin 會自動偵測任何語言，無需提前指定。只有當相近的語言（如日語和中文）被混淆時，選擇預期的語言才有助於區分它們。</translation>
    </message>
    <message id="OR PICK SPECIFIC LANGUAGES">
        <source></source>
        <translation>或選擇特定語言</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>暫停</translation>
    </message>
    <message id="Play">
        <source></source>
        <translation>播放</translation>
    </message>
    <message id="Skip forward 15 seconds">
        <source></source>
        <translation>快轉 15 秒</translation>
    </message>
    <message id="Skip back 15 seconds">
        <source></source>
        <translation>後退 15 秒</translation>
    </message>
    <message id="Regenerating…">
        <source></source>
        <translation>正在重新產生…</translation>
    </message>
    <message id="Generating summary…">
        <source></source>
        <translation>正在產生摘要…</translation>
    </message>
    <message id="Playback speed">
        <source></source>
        <translation>播放速度</translation>
    </message>
    <message id="Share or export">
        <source></source>
        <translation>分享或匯出</translation>
    </message>
    <message id="Actions">
        <source></source>
        <translation>操作</translation>
    </message>
    <message id="Copy Summary">
        <source></source>
        <translation>複製摘要</translation>
    </message>
    <message id="Copy Translation">
        <source></source>
        <translation>複製翻譯</translation>
    </message>
    <message id="Delete Note">
        <source></source>
        <translation>刪除筆記</translation>
    </message>
    <message id="Tools">
        <source></source>
        <translation>工具</translation>
    </message>
    <message id="It is safe to leave. We'll notify you when it's ready.">
        <source></source>
        <translation>你可以放心離開，完成後我們會通知你。</translation>
    </message>
    <message id="Transcription failed">
        <source></source>
        <translation>轉錄失敗</translation>
    </message>
    <message id="Your audio is saved.">
        <source></source>
        <translation>你的音訊已儲存。</translation>
    </message>
    <message id="Try Again">
        <source></source>
        <translation>重試</translation>
    </message>
    <message id="Length">
        <source></source>
        <translation>長度</translation>
    </message>
    <message id="Regenerate">
        <source></source>
        <translation>重新產生</translation>
    </message>
    <message id="Preparing your summary…">
        <source></source>
        <translation>正在準備摘要…</translation>
    </message>
    <message id="No summary yet">
        <source></source>
        <translation>還沒有摘要</translation>
    </message>
    <message id="Generate an AI summary of this note.">
        <source></source>
        <translation>為這則筆記產生 AI 摘要。</translation>
    </message>
    <message id="Generate Summary">
        <source></source>
        <translation>產生摘要</translation>
    </message>
    <message id="Translate">
        <source></source>
        <translation>翻譯</translation>
    </message>
    <message id="Transcript">
        <source></source>
        <translation>轉錄內容</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>完成</translation>
    </message>
    <message id="Ask AI about this transcript…">
        <source></source>
        <translation>就此轉錄內容詢問 AI…</translation>
    </message>
    <message id="Ask AI about this transcript">
        <source></source>
        <translation>就此轉錄內容詢問 AI</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>繼續</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>跳過</translation>
    </message>
    <message id="now">
        <source></source>
        <translation>現在</translation>
    </message>
    <message id="Your note is ready — “Launch Planning”">
        <source></source>
        <translation>你的筆記已就緒：「發布規劃」</translation>
    </message>
    <message id="Enable notifications">
        <source></source>
        <translation>開啟通知</translation>
    </message>
    <message id="Not now">
        <source></source>
        <translation>以後再說</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>系統</translation>
    </message>
    <message id="Languages">
        <source></source>
        <translation>語言</translation>
    </message>
    <message id="Get help">
        <source></source>
        <translation>取得協助</translation>
    </message>
    <message id="Include your Device ID when contacting support — it helps us find your data without any personal info.">
        <source></source>
        <translation>聯絡支援時請附上你的裝置 ID，這能幫助我們在不涉及個人資訊的情況下找到你的資料。</translation>
    </message>
    <message id="Contact support">
        <source></source>
        <translation>聯絡支援</translation>
    </message>
    <message id="Device ID">
        <source></source>
        <translation>裝置 ID</translation>
    </message>
    <message id="Legal">
        <source></source>
        <translation>法律資訊</translation>
    </message>
    <message id="Terms of Service">
        <source></source>
        <translation>服務條款</translation>
    </message>
    <message id="Quality">
        <source></source>
        <translation>品質</translation>
    </message>
    <message id="Behavior">
        <source></source>
        <translation>行為</translation>
    </message>
    <message id="Haptic Feedback">
        <source></source>
        <translation>觸覺回饋</translation>
    </message>
    <message id="Vibrate on record start/stop">
        <source></source>
        <translation>開始/停止錄音時震動</translation>
    </message>
    <message id="Delete Everything">
        <source></source>
        <translation>全部刪除</translation>
    </message>
    <message id="Share Ombrin">
        <source></source>
        <translation>分享 Ombrin</translation>
    </message>
    <message id="Rate Ombrin">
        <source></source>
        <translation>評價 Ombrin</translation>
    </message>
    <message id="Preferences">
        <source></source>
        <translation>偏好設定</translation>
    </message>
    <message id="Theme">
        <source></source>
        <translation>主題</translation>
    </message>
    <message id="App Language">
        <source></source>
        <translation>App 語言</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>語言</translation>
    </message>
    <message id="Summary language">
        <source></source>
        <translation>摘要語言</translation>
    </message>
    <message id="Data">
        <source></source>
        <translation>資料</translation>
    </message>
    <message id="Recording">
        <source></source>
        <translation>錄音</translation>
    </message>
    <message id="Storage">
        <source></source>
        <translation>儲存</translation>
    </message>
    <message id="Support">
        <source></source>
        <translation>支援</translation>
    </message>
    <message id="Share feedback">
        <source></source>
        <translation>提供意見回饋</translation>
    </message>
    <message id="Report a bug">
        <source></source>
        <translation>報告問題</translation>
    </message>
    <message id="Help Center">
        <source></source>
        <translation>說明中心</translation>
    </message>
    <message id="Account">
        <source></source>
        <translation>帳號</translation>
    </message>
    <message id="Permanently removes all your notes, transcripts, and usage history from this device and our servers. This cannot be undone. Your Device ID for support requests is in Help Center.">
        <source></source>
        <translation>從此裝置和我們的伺服器上永久刪除你的所有筆記、轉錄內容和使用記錄。此操作無法復原。用於支援請求的裝置 ID 位於說明中心。</translation>
    </message>
    <message id="Delete All My Data">
        <source></source>
        <translation>刪除我的所有資料</translation>
    </message>
    <message id="Back up &amp; sync notes">
        <source></source>
        <translation>備份並同步筆記</translation>
    </message>
    <message id="Transcripts and summaries only — audio stays on this device">
        <source></source>
        <translation>僅限轉錄內容和摘要，音訊保留在此裝置上</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>正在同步…</translation>
    </message>
    <message id="Sync Now">
        <source></source>
        <translation>立即同步</translation>
    </message>
    <message id="Sign out of Ombrin?">
        <source></source>
        <translation>登出 Ombrin？</translation>
    </message>
    <message id="Your notes stay on this device. This device continues as a guest.">
        <source></source>
        <translation>你的筆記會保留在此裝置上。此裝置將以訪客身份繼續使用。</translation>
    </message>
    <message id="Sign Out">
        <source></source>
        <translation>登出</translation>
    </message>
    <message id="Delete all your data?">
        <source></source>
        <translation>刪除你的所有資料？</translation>
    </message>
    <message id="This will permanently delete:&#xA;&#xA;• All your notes and transcripts on this device&#xA;• Your anonymous account and usage history on our servers&#xA;&#xA;This cannot be undone.">
        <source></source>
        <translation>這將永久刪除：

• 此裝置上的所有筆記和轉錄內容
• 我們伺服器上的匿名帳號和使用記錄

此操作無法復原。</translation>
    </message>
    <message id="Data Deleted">
        <source></source>
        <translation>資料已刪除</translation>
    </message>
    <message id="Could Not Delete">
        <source></source>
        <translation>無法刪除</translation>
    </message>
    <message id="Link Copied">
        <source></source>
        <translation>連結已複製</translation>
    </message>
    <message id="The Ombrin web address is on the clipboard. Paste it anywhere to share it.">
        <source></source>
        <translation>Ombrin 的網址已複製到剪貼簿，可貼上到任意位置分享。</translation>
    </message>
    <message id="The language your AI summaries are written in. “Match recording” uses whatever language was spoken or imported — pick a specific language to always get summaries in it.">
        <source></source>
        <translation>AI 摘要所用的語言。「與錄音一致」會使用所說或匯入內容的語言；選擇特定語言則始終以該語言產生摘要。</translation>
    </message>
    <message id="Sync Theme">
        <source></source>
        <translation>同步主題</translation>
    </message>
    <message id="Sync your theme across devices">
        <source></source>
        <translation>在各裝置間同步主題</translation>
    </message>
    <message id="Dark Mode">
        <source></source>
        <translation>深色模式</translation>
    </message>
    <message id="Use a dark appearance for Ombrin">
        <source></source>
        <translation>Ombrin 使用深色外觀</translation>
    </message>
    <message id="Search languages">
        <source></source>
        <translation>搜尋語言</translation>
    </message>
    <message id="Share AI Result">
        <source></source>
        <translation>分享 AI 結果</translation>
    </message>
    <message id="Generating Word file…">
        <source></source>
        <translation>正在產生 Word 檔案…</translation>
    </message>
    <message id="Export Failed">
        <source></source>
        <translation>匯出失敗</translation>
    </message>
    <message id="Save As…">
        <source></source>
        <translation>另存為…</translation>
    </message>
    <message id="Open With Default App">
        <source></source>
        <translation>以預設 App 開啟</translation>
    </message>
    <message id="%n messages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 則訊息</numerusform>
        </translation>
    </message>
    <message id="%n notes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 則筆記</numerusform>
        </translation>
    </message>
    <message id="Favorites">
        <source></source>
        <translation>收藏</translation>
    </message>
    <message id="Summary">
        <source></source>
        <translation>摘要</translation>
    </message>
    <message id="Rewrite">
        <source></source>
        <translation>改寫</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>提問</translation>
    </message>
    <message id="Custom">
        <source></source>
        <translation>自訂</translation>
    </message>
    <message id="Click + to add instructions">
        <source></source>
        <translation>點選 + 新增指令</translation>
    </message>
    <message id="Professional">
        <source></source>
        <translation>專業</translation>
    </message>
    <message id="Polished and work-ready">
        <source></source>
        <translation>精煉，適合工作場合</translation>
    </message>
    <message id="Casual">
        <source></source>
        <translation>隨意</translation>
    </message>
    <message id="Relaxed and conversational">
        <source></source>
        <translation>輕鬆、口語化</translation>
    </message>
    <message id="Concise">
        <source></source>
        <translation>簡潔</translation>
    </message>
    <message id="Brief, no fluff">
        <source></source>
        <translation>簡短，不囉嗦</translation>
    </message>
    <message id="Descriptive">
        <source></source>
        <translation>描述性</translation>
    </message>
    <message id="Rich and detailed">
        <source></source>
        <translation>豐富詳盡</translation>
    </message>
    <message id="Technical">
        <source></source>
        <translation>技術</translation>
    </message>
    <message id="Precise and domain-accurate">
        <source></source>
        <translation>精確，符合專業領域</translation>
    </message>
    <message id="Formal email">
        <source></source>
        <translation>正式郵件</translation>
    </message>
    <message id="Email-ready and formal">
        <source></source>
        <translation>正式，可直接傳送</translation>
    </message>
    <message id="Academic">
        <source></source>
        <translation>學術</translation>
    </message>
    <message id="Scholarly and structured">
        <source></source>
        <translation>嚴謹、有條理</translation>
    </message>
    <message id="Journal">
        <source></source>
        <translation>日記</translation>
    </message>
    <message id="Reflective, first-person">
        <source></source>
        <translation>反思式，第一人稱</translation>
    </message>
    <message id="Social post">
        <source></source>
        <translation>社群貼文</translation>
    </message>
    <message id="Punchy and shareable">
        <source></source>
        <translation>有力，便於分享</translation>
    </message>
    <message id="Formal and precise">
        <source></source>
        <translation>正式而精確</translation>
    </message>
    <message id="Medical">
        <source></source>
        <translation>醫療</translation>
    </message>
    <message id="Clinical and precise">
        <source></source>
        <translation>臨床式，精確</translation>
    </message>
    <message id="Quick summary">
        <source></source>
        <translation>快速摘要</translation>
    </message>
    <message id="A few tight sentences">
        <source></source>
        <translation>幾句精煉的話</translation>
    </message>
    <message id="Detailed">
        <source></source>
        <translation>詳細</translation>
    </message>
    <message id="Full breakdown by topic">
        <source></source>
        <translation>按主題完整梳理</translation>
    </message>
    <message id="Bullet points">
        <source></source>
        <translation>要點清單</translation>
    </message>
    <message id="Key points as a list">
        <source></source>
        <translation>以清單列出要點</translation>
    </message>
    <message id="Meeting minutes">
        <source></source>
        <translation>會議紀要</translation>
    </message>
    <message id="Ready-to-send follow-up">
        <source></source>
        <translation>可直接傳送的跟進</translation>
    </message>
    <message id="Action items">
        <source></source>
        <translation>待辦事項</translation>
    </message>
    <message id="Tasks and commitments">
        <source></source>
        <translation>任務和承諾</translation>
    </message>
    <message id="Rephrase">
        <source></source>
        <translation>換個說法</translation>
    </message>
    <message id="Same meaning, fresh wording">
        <source></source>
        <translation>意思不變，措辭一新</translation>
    </message>
    <message id="Add structure">
        <source></source>
        <translation>新增結構</translation>
    </message>
    <message id="Headings and sections">
        <source></source>
        <translation>標題和章節</translation>
    </message>
    <message id="Professional tone">
        <source></source>
        <translation>專業語氣</translation>
    </message>
    <message id="Polished and formal">
        <source></source>
        <translation>精煉而正式</translation>
    </message>
    <message id="Fix grammar">
        <source></source>
        <translation>修正語法</translation>
    </message>
    <message id="Clean up errors only">
        <source></source>
        <translation>只修正錯誤</translation>
    </message>
    <message id="Simplify">
        <source></source>
        <translation>簡化</translation>
    </message>
    <message id="Plainer, easier to read">
        <source></source>
        <translation>更通俗，更易讀</translation>
    </message>
    <message id="e.g. Weekly Recap">
        <source></source>
        <translation>例如：每週回顧</translation>
    </message>
    <message id="NAME">
        <source></source>
        <translation>名稱</translation>
    </message>
    <message id="What this tool does">
        <source></source>
        <translation>此工具的作用</translation>
    </message>
    <message id="DESCRIPTION (OPTIONAL)">
        <source></source>
        <translation>描述（選填）</translation>
    </message>
    <message id="ADD INSTRUCTIONS">
        <source></source>
        <translation>新增指令</translation>
    </message>
    <message id="WRITING STYLE (OPTIONAL)">
        <source></source>
        <translation>寫作風格（選填）</translation>
    </message>
    <message id="Match recording">
        <source></source>
        <translation>與錄音一致</translation>
    </message>
    <message id="Shortest">
        <source></source>
        <translation>最短</translation>
    </message>
    <message id="Short">
        <source></source>
        <translation>短</translation>
    </message>
    <message id="Medium">
        <source></source>
        <translation>中</translation>
    </message>
    <message id="Long">
        <source></source>
        <translation>長</translation>
    </message>
    <message id="Longest">
        <source></source>
        <translation>最長</translation>
    </message>
    <message id="Capture live audio now">
        <source></source>
        <translation>立即錄製現場音訊</translation>
    </message>
    <message id="Live transcript with speakers">
        <source></source>
        <translation>帶說話人的即時轉錄</translation>
    </message>
    <message id="Voice memos, meetings, m4a, mp3…">
        <source></source>
        <translation>語音備忘錄、會議、m4a、mp3…</translation>
    </message>
    <message id="We'll pull the audio track out">
        <source></source>
        <translation>我們會擷取其中的音軌</translation>
    </message>
    <message id="Import podcast">
        <source></source>
        <translation>匯入 Podcast</translation>
    </message>
    <message id="Search any show &amp; episode">
        <source></source>
        <translation>搜尋任意節目和單集</translation>
    </message>
    <message id="Video link">
        <source></source>
        <translation>影片連結</translation>
    </message>
    <message id="Paste a URL, get the transcript">
        <source></source>
        <translation>貼上網址，取得轉錄</translation>
    </message>
    <message id="ICON">
        <source></source>
        <translation>圖示</translation>
    </message>
    <message id="COLOR">
        <source></source>
        <translation>顏色</translation>
    </message>
    <message id="Import from Video">
        <source></source>
        <translation>從影片匯入</translation>
    </message>
    <message id="Import from Podcast">
        <source></source>
        <translation>從 Podcast 匯入</translation>
    </message>
    <message id="Paste a video link. We'll pull its captions and turn them into a note — the video needs to have captions.">
        <source></source>
        <translation>貼上影片連結。我們會擷取其字幕並產生筆記——影片需要帶有字幕。</translation>
    </message>
    <message id="Paste an Apple Podcasts episode link or an RSS feed URL. We'll transcribe it in the background — the note appears now and fills in when it's ready.">
        <source></source>
        <translation>貼上 Apple Podcasts 單集連結或 RSS 訂閱網址。我們會在背景轉錄——筆記會立即出現，完成後自動填充內容。</translation>
    </message>
    <message id="VIDEO LINK">
        <source></source>
        <translation>影片連結</translation>
    </message>
    <message id="PODCAST URL">
        <source></source>
        <translation>Podcast 網址</translation>
    </message>
    <message id="Too many imports right now. Please try again in a moment.">
        <source></source>
        <translation>目前匯入過多，請稍後再試。</translation>
    </message>
    <message id="We couldn't find that video. Check the link and try again.">
        <source></source>
        <translation>找不到該影片。請檢查連結後重試。</translation>
    </message>
    <message id="Something went wrong. Please try again in a moment.">
        <source></source>
        <translation>出了點問題，請稍後再試。</translation>
    </message>
    <message id="Importing…">
        <source></source>
        <translation>正在匯入…</translation>
    </message>
    <message id="Submitting…">
        <source></source>
        <translation>正在提交…</translation>
    </message>
    <message id="Edit title">
        <source></source>
        <translation>編輯標題</translation>
    </message>
    <message id="Move">
        <source></source>
        <translation>移動</translation>
    </message>
    <message id="More">
        <source></source>
        <translation>更多</translation>
    </message>
    <message id="Transcription failed — click to retry">
        <source></source>
        <translation>轉錄失敗——點選重試</translation>
    </message>
    <message id="Click the record button, or import audio or video above.">
        <source></source>
        <translation>點選錄音按鈕，或從上方匯入音訊或影片。</translation>
    </message>
    <message id="RECOVERING">
        <source></source>
        <translation>正在恢復</translation>
    </message>
    <message id="CONNECTING">
        <source></source>
        <translation>正在連線</translation>
    </message>
    <message id="PAUSED">
        <source></source>
        <translation>已暫停</translation>
    </message>
    <message id="RECORDING">
        <source></source>
        <translation>錄音中</translation>
    </message>
    <message id="Saving…">
        <source></source>
        <translation>正在儲存…</translation>
    </message>
    <message id="Joining the meeting…">
        <source></source>
        <translation>正在加入會議…</translation>
    </message>
    <message id="Waiting to be let in…">
        <source></source>
        <translation>正在等待准許進入…</translation>
    </message>
    <message id="In the meeting — taking notes">
        <source></source>
        <translation>會議中——正在記錄</translation>
    </message>
    <message id="Meeting ended">
        <source></source>
        <translation>會議已結束</translation>
    </message>
    <message id="Couldn't join">
        <source></source>
        <translation>無法加入</translation>
    </message>
    <message id="Save &amp; close">
        <source></source>
        <translation>儲存並關閉</translation>
    </message>
    <message id="Leave &amp; save">
        <source></source>
        <translation>離開並儲存</translation>
    </message>
    <message id="See your upcoming meetings here and join with one click.">
        <source></source>
        <translation>在這裡檢視即將開始的會議，一鍵加入。</translation>
    </message>
    <message id="AI Chat">
        <source></source>
        <translation>AI 對話</translation>
    </message>
    <message id="Paragraph">
        <source></source>
        <translation>段落</translation>
    </message>
    <message id="Bullets">
        <source></source>
        <translation>要點</translation>
    </message>
    <message id="Quick sync — where are we on the launch?">
        <source></source>
        <translation>快速同步一下——發布進展如何？</translation>
    </message>
    <message id="Design's done. Shipping the build tonight.">
        <source></source>
        <translation>設計已完成，今晚發布建置版本。</translation>
    </message>
    <message id="I'll take the release notes.">
        <source></source>
        <translation>發布說明我來寫。</translation>
    </message>
    <message id="Launch Planning — Sprint 12">
        <source></source>
        <translation>發布規劃——第 12 個衝刺</translation>
    </message>
    <message id="confirm launch date with the team">
        <source></source>
        <translation>與團隊確認發布日期</translation>
    </message>
    <message id="ship tonight's build to TestFlight">
        <source></source>
        <translation>將今晚的建置版本發布到 TestFlight</translation>
    </message>
    <message id="draft release notes by Friday">
        <source></source>
        <translation>週五前起草發布說明</translation>
    </message>
    <message id="book the launch retro for Tuesday">
        <source></source>
        <translation>預約週二的發布檢討會</translation>
    </message>
    <message id="share the pricing update with sales">
        <source></source>
        <translation>與銷售團隊分享價格更新</translation>
    </message>
    <message id="Summary, action items, and a chat-able transcript — from recordings, podcasts, files, or links. In 70+ languages.">
        <source></source>
        <translation>摘要、待辦事項和可對話的轉錄內容——來自錄音、Podcast、檔案或連結。支援 70 多種語言。</translation>
    </message>
    <message id="App Store search">
        <source></source>
        <translation>App 商店搜尋</translation>
    </message>
    <message id="Friend or colleague">
        <source></source>
        <translation>朋友或同事</translation>
    </message>
    <message id="Google / web search">
        <source></source>
        <translation>Google / 網路搜尋</translation>
    </message>
    <message id="Podcast or newsletter">
        <source></source>
        <translation>Podcast 或電子報</translation>
    </message>
    <message id="Somewhere else">
        <source></source>
        <translation>其他地方</translation>
    </message>
    <message id="Meetings &amp; work">
        <source></source>
        <translation>會議與工作</translation>
    </message>
    <message id="Lectures &amp; study">
        <source></source>
        <translation>講座與學習</translation>
    </message>
    <message id="Interviews">
        <source></source>
        <translation>訪談</translation>
    </message>
    <message id="Podcasts">
        <source></source>
        <translation>Podcast</translation>
    </message>
    <message id="Ideas &amp; voice memos">
        <source></source>
        <translation>靈感與語音備忘</translation>
    </message>
    <message id="Content creation">
        <source></source>
        <translation>內容創作</translation>
    </message>
    <message id="Journaling &amp; personal">
        <source></source>
        <translation>日記與個人</translation>
    </message>
    <message id="Something else">
        <source></source>
        <translation>其他</translation>
    </message>
    <message id="This helps us make Ombrin better for you.">
        <source></source>
        <translation>這能幫助我們為你改進 Ombrin。</translation>
    </message>
    <message id="Transcription keeps working after you leave the app. One quiet ping when your note is done — no marketing, ever.">
        <source></source>
        <translation>離開 App 後轉錄仍會繼續。筆記完成時只會安靜地提醒一次——絕不推送行銷內容。</translation>
    </message>
    <message id="Sign in">
        <source></source>
        <translation>登入</translation>
    </message>
    <message id="Waiting for the browser…">
        <source></source>
        <translation>正在等待瀏覽器…</translation>
    </message>
    <message id="You're signed in. You can close this tab and return to Ombrin.">
        <source></source>
        <translation>你已登入。可以關閉此標籤頁並返回 Ombrin。</translation>
    </message>
    <message id="This sign-in link doesn't belong to a running sign-in.">
        <source></source>
        <translation>此登入連結不屬於正在進行的登入。</translation>
    </message>
    <message id="It is safe to leave. We'll notify you when processing is complete (%1).">
        <source></source>
        <translation>你可以放心離開，處理完成後我們會通知你（%1）。</translation>
    </message>
    <message id="Leave — keep processing in the background">
        <source></source>
        <translation>離開——在背景繼續處理</translation>
    </message>
    <message id="All done!">
        <source></source>
        <translation>全部完成！</translation>
    </message>
    <message id="Your summary and transcript are ready!">
        <source></source>
        <translation>你的摘要和轉錄內容已就緒！</translation>
    </message>
    <message id="Listening — your transcript will appear here when you finish">
        <source></source>
        <translation>正在聆聽——結束後轉錄內容將顯示在這裡</translation>
    </message>
    <message id="New Note">
        <source></source>
        <translation>新筆記</translation>
    </message>
    <message id="Paused">
        <source></source>
        <translation>已暫停</translation>
    </message>
    <message id="Click the mic to start recording">
        <source></source>
        <translation>點選麥克風開始錄音</translation>
    </message>
    <message id="Resume">
        <source></source>
        <translation>繼續</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>停止</translation>
    </message>
    <message id="Microphone lost">
        <source></source>
        <translation>麥克風已中斷連線</translation>
    </message>
    <message id="Save Recording">
        <source></source>
        <translation>儲存錄音</translation>
    </message>
    <message id="Not Now">
        <source></source>
        <translation>以後再說</translation>
    </message>
    <message id="Recording stopped">
        <source></source>
        <translation>錄音已停止</translation>
    </message>
    <message id="Recording reached the 30-minute limit and is now processing.">
        <source></source>
        <translation>錄音已達到 30 分鐘上限，正在處理。</translation>
    </message>
    <message id="Follow the system's language">
        <source></source>
        <translation>跟隨系統語言</translation>
    </message>
    <message id="Choose the language Ombrin's screens appear in. This is separate from your system's language and from the transcription language.">
        <source></source>
        <translation>選擇 Ombrin 介面顯示的語言。它獨立於系統語言和轉錄語言。</translation>
    </message>
    <message id="Help us make Ombrin better">
        <source></source>
        <translation>幫助我們改進 Ombrin</translation>
    </message>
    <message id="We take your experience seriously and read every message. Whatever would make Ombrin work better for you - an idea, a frustration, a wish - we want to hear it.">
        <source></source>
        <translation>我們重視你的體驗，會閱讀每一則訊息。任何能讓 Ombrin 更好用的想法、不滿或願望，我們都想聽聽。</translation>
    </message>
    <message id="Your feedback">
        <source></source>
        <translation>你的意見回饋</translation>
    </message>
    <message id="Tell us in your own words - the more specific, the more it helps.">
        <source></source>
        <translation>用你自己的話告訴我們——越具體越有幫助。</translation>
    </message>
    <message id="Send feedback">
        <source></source>
        <translation>傳送意見回饋</translation>
    </message>
    <message id="Your app version and device info are attached automatically - no personal data.">
        <source></source>
        <translation>App 版本和裝置資訊會自動附上——不含個人資料。</translation>
    </message>
    <message id="Thanks - we got it">
        <source></source>
        <translation>謝謝，我們已收到</translation>
    </message>
    <message id="We read every message. Your feedback shapes what we build next.">
        <source></source>
        <translation>我們會閱讀每一則訊息。你的意見回饋將決定我們接下來做什麼。</translation>
    </message>
    <message id="What went wrong?">
        <source></source>
        <translation>出了什麼問題？</translation>
    </message>
    <message id="Pick what best describes it — or choose “Something else” and tell us in your own words.">
        <source></source>
        <translation>選擇最貼切的描述，或選擇「其他」並用你自己的話告訴我們。</translation>
    </message>
    <message id="Details (optional)">
        <source></source>
        <translation>詳情（選填）</translation>
    </message>
    <message id="Describe what happened — and the steps to reproduce it, if you can.">
        <source></source>
        <translation>描述發生了什麼，如果可以，請附上重現步驟。</translation>
    </message>
    <message id="Send report">
        <source></source>
        <translation>傳送報告</translation>
    </message>
    <message id="Your app version and device info are attached automatically to help us debug — no personal data.">
        <source></source>
        <translation>App 版本和裝置資訊會自動附上，幫助我們排查問題——不含個人資料。</translation>
    </message>
    <message id="Thanks — we got it">
        <source></source>
        <translation>謝謝，我們已收到</translation>
    </message>
    <message id="We read every report. If we need more detail, we'll reach out.">
        <source></source>
        <translation>我們會閱讀每一份報告。如需更多細節，我們會與你聯絡。</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>詳情</translation>
    </message>
    <message id="Smaller files, good for voice memos">
        <source></source>
        <translation>檔案較小，適合語音備忘</translation>
    </message>
    <message id="Balanced quality &amp; size (recommended)">
        <source></source>
        <translation>品質與大小均衡（推薦）</translation>
    </message>
    <message id="Best quality, larger files">
        <source></source>
        <translation>最佳品質，檔案較大</translation>
    </message>
    <message id="Your data has been deleted. The app will restart fresh.">
        <source></source>
        <translation>你的資料已刪除。App 將重新開始。</translation>
    </message>
    <message id="Your data has been deleted from this device. Our servers did not accept this device's session, so the deletion there could not be confirmed. The app will restart fresh.">
        <source></source>
        <translation>你的資料已從此裝置刪除。我們的伺服器未接受此裝置的工作階段，因此無法確認伺服器上的刪除。App 將重新開始。</translation>
    </message>
    <message id="Your data has been deleted from this device. This device had no session with our servers, so nothing could be deleted there. The app will restart fresh.">
        <source></source>
        <translation>你的資料已從此裝置刪除。此裝置與我們的伺服器沒有工作階段，因此伺服器上沒有可刪除的內容。App 將重新開始。</translation>
    </message>
    <message id="High">
        <source></source>
        <translation>高</translation>
    </message>
    <message id="Auto-detect">
        <source></source>
        <translation>自動偵測</translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>標準</translation>
    </message>
    <message id="Ultra">
        <source></source>
        <translation>極高</translation>
    </message>
    <message id="Version %1 (%2)">
        <source></source>
        <translation>版本 %1（%2）</translation>
    </message>
    <message id="Welcome">
        <source></source>
        <translation>歡迎</translation>
    </message>
    <message id="Click to sign in or create account">
        <source></source>
        <translation>點選登入或建立帳號</translation>
    </message>
    <message id="AI Result">
        <source></source>
        <translation>AI 結果</translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>文字</translation>
    </message>
    <message id="Plain text (.txt)">
        <source></source>
        <translation>純文字（.txt）</translation>
    </message>
    <message id="PDF">
        <source></source>
        <translation>PDF</translation>
    </message>
    <message id="PDF document (.pdf)">
        <source></source>
        <translation>PDF 文件（.pdf）</translation>
    </message>
    <message id="Word">
        <source></source>
        <translation>Word</translation>
    </message>
    <message id="Word document (.docx)">
        <source></source>
        <translation>Word 文件（.docx）</translation>
    </message>
    <message id="Copy to clipboard">
        <source></source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message id="Share Audio">
        <source></source>
        <translation>分享音訊</translation>
    </message>
    <message id="Original recording (.m4a)">
        <source></source>
        <translation>原始錄音（.m4a）</translation>
    </message>
    <message id="Quick Actions">
        <source></source>
        <translation>快捷操作</translation>
    </message>
    <message id="Enter the 6-digit code we sent to %1. It's valid for 10 minutes.">
        <source></source>
        <translation>輸入我們傳送到 %1 的 6 位驗證碼，10 分鐘內有效。</translation>
    </message>
    <message id="New folder">
        <source></source>
        <translation>新增資料夾</translation>
    </message>
    <message id="Folders">
        <source></source>
        <translation>資料夾</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>搜尋</translation>
    </message>
    <message id="Clear search">
        <source></source>
        <translation>清除搜尋</translation>
    </message>
    <message id="Close search">
        <source></source>
        <translation>關閉搜尋</translation>
    </message>
    <message id="The recording, its transcript and its summary will be deleted. This can't be undone.">
        <source></source>
        <translation>錄音及其轉錄內容和摘要將被刪除。此操作無法復原。</translation>
    </message>
    <message id="Couldn’t Save">
        <source></source>
        <translation>無法儲存</translation>
    </message>
    <message id="“%1” could not be saved: %2">
        <source></source>
        <translation>無法儲存「%1」：%2</translation>
    </message>
    <message id="Couldn’t Open">
        <source></source>
        <translation>無法開啟</translation>
    </message>
    <message id="No application could open “%1”.">
        <source></source>
        <translation>沒有應用程式能開啟「%1」。</translation>
    </message>
    <message id="This note is still being transcribed. AI tools can run once its transcript is ready.">
        <source></source>
        <translation>這則筆記仍在轉錄中。轉錄完成後即可使用 AI 工具。</translation>
    </message>
    <message id="The transcription of this note failed, so AI tools have no transcript to work on. Try Again first.">
        <source></source>
        <translation>這則筆記轉錄失敗，AI 工具沒有可處理的轉錄內容。請先點選「重試」。</translation>
    </message>
    <message id="Back to AI Tools">
        <source></source>
        <translation>返回 AI 工具</translation>
    </message>
    <message id="AI">
        <source></source>
        <translation>AI</translation>
    </message>
    <message id="MICROPHONE LOST">
        <source></source>
        <translation>麥克風已中斷連線</translation>
    </message>
    <message id="READY">
        <source></source>
        <translation>就緒</translation>
    </message>
    <message id="End the meeting?">
        <source></source>
        <translation>結束會議？</translation>
    </message>
    <message id="Closing Ombrin ends the meeting in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>關閉 Ombrin 會結束進行中的會議。要儲存已錄製的內容，還是捨棄？</translation>
    </message>
    <message id="Save and Close">
        <source></source>
        <translation>儲存並關閉</translation>
    </message>
    <message id="Your note is ready.">
        <source></source>
        <translation>你的筆記已就緒。</translation>
    </message>
    <message id="“%1” is ready.">
        <source></source>
        <translation>「%1」已就緒。</translation>
    </message>
    <message id="Transcript ready">
        <source></source>
        <translation>轉錄內容已就緒</translation>
    </message>
    <message id="Quick Record">
        <source></source>
        <translation>快速錄音</translation>
    </message>
    <message id="Click to instantly start recording a voice note.">
        <source></source>
        <translation>按一下即可立即開始錄製語音筆記。</translation>
    </message>
    <message id="Latest note">
        <source></source>
        <translation>最新筆記</translation>
    </message>
    <message id="No notes yet.&#xA;Tap record to start!">
        <source></source>
        <translation>還沒有筆記。
點一下錄音開始吧！</translation>
    </message>
    <message id="Click to">
        <source></source>
        <translation>按一下</translation>
    </message>
    <message id="New Folder…">
        <source></source>
        <translation>新增資料夾…</translation>
    </message>
    <message id="By continuing, you agree to our %1Terms of Use%2 and %3Privacy Policy%4.">
        <source></source>
        <translation>繼續即表示你同意我們的%1使用條款%2和%3隱私政策%4。</translation>
    </message>
    <message id="Where did you&#xA;hear about Ombrin?">
        <source></source>
        <translation>你是從哪裡
知道 Ombrin 的？</translation>
    </message>
    <message id="What will you&#xA;use Ombrin for?">
        <source></source>
        <translation>你打算用 Ombrin
做什麼？</translation>
    </message>
    <message id="Hit record.&#xA;Every word, captured.">
        <source></source>
        <translation>按下錄音。
每個字都被記錄。</translation>
    </message>
    <message id="The meeting ends.&#xA;The notes are done.">
        <source></source>
        <translation>會議結束，
筆記也完成了。</translation>
    </message>
    <message id="Know the moment&#xA;your notes are ready.">
        <source></source>
        <translation>筆記一就緒，
你就會知道。</translation>
    </message>
    <message id="Ask AI: “What’s blocking the launch?”">
        <source></source>
        <translation>詢問 AI：「是什麼阻礙了發布？」</translation>
    </message>
    <message id="Your settings couldn’t be read and were reset. The old file was kept beside it as “%1”.">
        <source></source>
        <translation>無法讀取你的設定，已將其重設。舊檔案保留在同一位置，名稱為「%1」。</translation>
    </message>
    <message id="More tabs">
        <source></source>
        <translation>更多分頁</translation>
    </message>
    <message id="Previous tabs">
        <source></source>
        <translation>前面的分頁</translation>
    </message>
    <message id="Something went wrong. Please check your connection and try again.">
        <source></source>
        <translation>發生問題。請檢查網路連線後再試一次。</translation>
    </message>
    <message id="Please enter a valid email address.">
        <source></source>
        <translation>請輸入有效的電子郵件地址。</translation>
    </message>
    <message id="Please enter your first name.">
        <source></source>
        <translation>請輸入你的名字。</translation>
    </message>
    <message id="Password must be at least 8 characters.">
        <source></source>
        <translation>密碼至少需要 8 個字元。</translation>
    </message>
    <message id="Please enter your password.">
        <source></source>
        <translation>請輸入你的密碼。</translation>
    </message>
    <message id="Email or password is incorrect.">
        <source></source>
        <translation>電子郵件或密碼不正確。</translation>
    </message>
    <message id="Google sign-in didn't complete. Please try again.">
        <source></source>
        <translation>Google 登入未完成。請再試一次。</translation>
    </message>
    <message id="Storage is unavailable — notes won’t be saved this session.">
        <source></source>
        <translation>無法使用儲存空間——本次工作階段的筆記將不會儲存。</translation>
    </message>
    <message id="Your notes database was written by a newer version of Ombrin and was left as it is. Open it with that version — notes won’t be saved this session.">
        <source></source>
        <translation>你的筆記資料庫是由較新版本的 Ombrin 寫入，已維持原樣。請用該版本開啟——本次工作階段的筆記將不會儲存。</translation>
    </message>
    <message id="Cannot play while recording. Stop the recording first.">
        <source></source>
        <translation>錄音時無法播放。請先停止錄音。</translation>
    </message>
    <message id="Failed to prepare recorder.">
        <source></source>
        <translation>無法準備錄音。</translation>
    </message>
    <message id="Microphone access is off. Allow it in your desktop's sound or privacy settings to use live mode.">
        <source></source>
        <translation>麥克風存取權已關閉。請在桌面的聲音或隱私權設定中允許，才能使用即時模式。</translation>
    </message>
    <message id="The live transcription connection could not be opened.">
        <source></source>
        <translation>無法開啟即時轉錄連線。</translation>
    </message>
    <message id="The live transcription connection was closed.">
        <source></source>
        <translation>即時轉錄連線已關閉。</translation>
    </message>
    <message id="You need to be signed in to use live mode.">
        <source></source>
        <translation>你需要登入才能使用即時模式。</translation>
    </message>
    <message id="The microphone could not be started.">
        <source></source>
        <translation>無法啟動麥克風。</translation>
    </message>
    <message id="Live transcription error">
        <source></source>
        <translation>即時轉錄發生錯誤</translation>
    </message>
    <message id="The connection dropped and we couldn't recover the recording.">
        <source></source>
        <translation>連線中斷，無法復原錄音。</translation>
    </message>
    <message id="Microphone access is required. Please allow it in your desktop's sound or privacy settings.">
        <source></source>
        <translation>需要麥克風存取權。請在桌面的聲音或隱私權設定中允許。</translation>
    </message>
    <message id="The microphone was disconnected. What was recorded so far is kept — save it now, or reconnect a microphone and resume.">
        <source></source>
        <translation>麥克風已中斷連線。已錄下的內容會保留——現在儲存，或重新連接麥克風後繼續。</translation>
    </message>
    <message id="No microphone is available yet. Reconnect one to resume, or save what was recorded.">
        <source></source>
        <translation>目前還沒有可用的麥克風。請連接麥克風後繼續，或儲存已錄下的內容。</translation>
    </message>
    <message id="No backend is configured.">
        <source></source>
        <translation>尚未設定伺服器。</translation>
    </message>
    <message id="Transcription failed.">
        <source></source>
        <translation>轉錄失敗。</translation>
    </message>
    <message id="The request timed out.">
        <source></source>
        <translation>要求逾時。</translation>
    </message>
    <message id="The request was cancelled.">
        <source></source>
        <translation>要求已取消。</translation>
    </message>
    <message id="No transcript in your language for this video.">
        <source></source>
        <translation>此影片沒有你所用語言的轉錄內容。</translation>
    </message>
    <message id="Invalid server URL">
        <source></source>
        <translation>伺服器位址無效</translation>
    </message>
    <message id="Invalid server response">
        <source></source>
        <translation>伺服器回應無效</translation>
    </message>
    <message id="Session expired. Please restart the app.">
        <source></source>
        <translation>工作階段已過期。請重新啟動 App。</translation>
    </message>
    <message id="Service temporarily unavailable. Please try again later.">
        <source></source>
        <translation>服務暫時無法使用。請稍後再試。</translation>
    </message>
    <message id="The import took too long. Please try again.">
        <source></source>
        <translation>匯入耗時過久。請再試一次。</translation>
    </message>
    <message id="The request could not be written: a number is not finite.">
        <source></source>
        <translation>無法寫入要求：有一個數字不是有限值。</translation>
    </message>
    <message id="The server's reply is not a JSON object.">
        <source></source>
        <translation>伺服器的回覆不是 JSON 物件。</translation>
    </message>
    <message id="No audio input device is available.">
        <source></source>
        <translation>沒有可用的音訊輸入裝置。</translation>
    </message>
    <message id="The file could not be read as audio.">
        <source></source>
        <translation>無法將檔案作為音訊讀取。</translation>
    </message>
    <message id="The file has no audio that can be played.">
        <source></source>
        <translation>檔案中沒有可播放的音訊。</translation>
    </message>
    <message id="The file's audio cannot be decoded.">
        <source></source>
        <translation>無法解碼檔案的音訊。</translation>
    </message>
    <message id="The audio file could not be read to its end.">
        <source></source>
        <translation>無法完整讀取音訊檔。</translation>
    </message>
    <message id="No audio output is available.">
        <source></source>
        <translation>沒有可用的音訊輸出裝置。</translation>
    </message>
    <message id="The file does not exist.">
        <source></source>
        <translation>檔案不存在。</translation>
    </message>
    <message id="The file is not a readable audio file.">
        <source></source>
        <translation>此檔案不是可讀取的音訊檔。</translation>
    </message>
    <message id="The file holds no audio.">
        <source></source>
        <translation>檔案不含音訊。</translation>
    </message>
    <message id="The file has no audio track.">
        <source></source>
        <translation>檔案沒有音軌。</translation>
    </message>
    <message id="The audio track cannot be decoded.">
        <source></source>
        <translation>無法解碼音軌。</translation>
    </message>
    <message id="No decoder">
        <source></source>
        <translation>沒有解碼器</translation>
    </message>
    <message id="Decoder set-up failed">
        <source></source>
        <translation>解碼器設定失敗</translation>
    </message>
    <message id="The M4A writer could not be created">
        <source></source>
        <translation>無法建立 M4A 檔案</translation>
    </message>
    <message id="No AAC encoder">
        <source></source>
        <translation>沒有 AAC 編碼器</translation>
    </message>
    <message id="Encoder set-up failed">
        <source></source>
        <translation>編碼器設定失敗</translation>
    </message>
    <message id="The output file could not be written">
        <source></source>
        <translation>無法寫入輸出檔案</translation>
    </message>
    <message id="Out of memory">
        <source></source>
        <translation>記憶體不足</translation>
    </message>
    <message id="Resampler set-up failed">
        <source></source>
        <translation>重新取樣器設定失敗</translation>
    </message>
    <message id="Resampling failed">
        <source></source>
        <translation>重新取樣失敗</translation>
    </message>
    <message id="Encoding failed">
        <source></source>
        <translation>編碼失敗</translation>
    </message>
    <message id="Decoding failed">
        <source></source>
        <translation>解碼失敗</translation>
    </message>
    <message id="Reading the file failed">
        <source></source>
        <translation>讀取檔案失敗</translation>
    </message>
    <message id="Google isn't configured.">
        <source></source>
        <translation>尚未設定 Google。</translation>
    </message>
    <message id="Sign-in was cancelled or failed.">
        <source></source>
        <translation>登入已取消或失敗。</translation>
    </message>
    <message id="Couldn't get calendar access.">
        <source></source>
        <translation>無法存取行事曆。</translation>
    </message>
    <message id="Please reconnect your calendar.">
        <source></source>
        <translation>請重新連結你的行事曆。</translation>
    </message>
    <message id="Couldn't load your calendar.">
        <source></source>
        <translation>無法載入你的行事曆。</translation>
    </message>
    <message id="No transcript came back for this recording.">
        <source></source>
        <translation>這段錄音沒有傳回任何轉錄內容。</translation>
    </message>
    <message id="The live transcription ended before anything was heard.">
        <source></source>
        <translation>即時轉錄在聽到任何內容之前就結束了。</translation>
    </message>
    <message id="Ombrin was closed before the meeting was transcribed.">
        <source></source>
        <translation>會議轉錄完成前 Ombrin 已關閉。</translation>
    </message>
    <message id="Please check the link and try again.">
        <source></source>
        <translation>請檢查連結後再試一次。</translation>
    </message>
    <message id="Couldn't generate a summary. Please try again.">
        <source></source>
        <translation>無法產生摘要。請再試一次。</translation>
    </message>
    <message id="Couldn't generate a summary. Check your connection and try again.">
        <source></source>
        <translation>無法產生摘要。請檢查網路連線後再試一次。</translation>
    </message>
    <message id="The summary came back empty. Please try again.">
        <source></source>
        <translation>傳回的摘要是空的。請再試一次。</translation>
    </message>
    <message id="This video has no audio track to transcribe.">
        <source></source>
        <translation>此影片沒有可轉錄的音軌。</translation>
    </message>
    <message id="Produced an empty audio file.">
        <source></source>
        <translation>產生的音訊檔是空的。</translation>
    </message>
    <message id="Export failed.">
        <source></source>
        <translation>匯出失敗。</translation>
    </message>
    <message id="Transcription failed: an unknown error occurred.">
        <source></source>
        <translation>轉錄失敗：發生未知的錯誤。</translation>
    </message>
    <message id="This import took too long. Click to try again.">
        <source></source>
        <translation>這次匯入耗時過久。按一下再試一次。</translation>
    </message>
    <message id="Podcast transcription failed.">
        <source></source>
        <translation>Podcast 轉錄失敗。</translation>
    </message>
    <message id="The audio file for this recording is missing, so it can't be transcribed again.">
        <source></source>
        <translation>這段錄音的音訊檔不見了，因此無法重新轉錄。</translation>
    </message>
    <message id="Processing stopped when Ombrin closed. Click Try Again to transcribe it.">
        <source></source>
        <translation>Ombrin 關閉時處理已中斷。按一下「重試」進行轉錄。</translation>
    </message>
    <message id="This recording was cut short when Ombrin closed. Click Try Again to transcribe it.">
        <source></source>
        <translation>Ombrin 關閉時這段錄音被中斷。按一下「重試」進行轉錄。</translation>
    </message>
    <message id="The audio output could not be opened.">
        <source></source>
        <translation>無法開啟音訊輸出。</translation>
    </message>
    <message id="The connection closed before the server replied.">
        <source></source>
        <translation>伺服器回覆前連線已關閉。</translation>
    </message>
    <message id="The audio libraries do not match this program.">
        <source></source>
        <translation>音訊程式庫與此程式不相符。</translation>
    </message>
    <message id="The keyring is locked">
        <source></source>
        <translation>鑰匙圈已鎖定</translation>
    </message>
    <message id="Transcription failed: %1">
        <source></source>
        <translation>轉錄失敗：%1</translation>
    </message>
    <message id="Server error (%1): %2">
        <source></source>
        <translation>伺服器錯誤（%1）：%2</translation>
    </message>
    <message id="Failed to start recording: %1">
        <source></source>
        <translation>無法開始錄音：%1</translation>
    </message>
    <message id="The audio file could not be opened. %1">
        <source></source>
        <translation>無法開啟音訊檔。%1</translation>
    </message>
    <message id="Couldn't extract audio from the video. %1">
        <source></source>
        <translation>無法從影片擷取音訊。%1</translation>
    </message>
    <message id="Couldn’t export Word file. %1">
        <source></source>
        <translation>無法匯出 Word 檔案。%1</translation>
    </message>
    <message id="Your recording was %1 — the limit is %2.">
        <source></source>
        <translation>你的錄音長度為 %1——上限為 %2。</translation>
    </message>
    <message id="The extracted audio is too large (%1 MB). The limit is 25 MB — try a shorter clip.">
        <source></source>
        <translation>擷取的音訊太大（%1 MB）。上限為 25 MB——請改用較短的片段。</translation>
    </message>
    <message id="The file “%1” couldn’t be opened because there is no such file.">
        <source></source>
        <translation>無法開啟檔案「%1」，因為該檔案不存在。</translation>
    </message>
    <message id="“%1” couldn’t be copied because an item with the same name already exists.">
        <source></source>
        <translation>無法拷貝「%1」，因為已有同名的項目。</translation>
    </message>
    <message id="“%1” couldn’t be copied: %2">
        <source></source>
        <translation>無法拷貝「%1」：%2</translation>
    </message>
    <message id="The file “%1” couldn’t be opened: %2">
        <source></source>
        <translation>無法開啟檔案「%1」：%2</translation>
    </message>
    <message id="The file “%1” couldn’t be read: %2">
        <source></source>
        <translation>無法讀取檔案「%1」：%2</translation>
    </message>
    <message id="Could not write %1">
        <source></source>
        <translation>無法寫入 %1</translation>
    </message>
    <message id="The rewritten file could not replace the original (%1).">
        <source></source>
        <translation>重新寫入的檔案無法取代原始檔案（%1）。</translation>
    </message>
    <message id="The audio libraries could not be loaded: %1">
        <source></source>
        <translation>無法載入音訊程式庫：%1</translation>
    </message>
    <message id="The audio output stopped (error %1).">
        <source></source>
        <translation>音訊輸出已停止（錯誤 %1）。</translation>
    </message>
    <message id="The audio input could not be opened (error %1).">
        <source></source>
        <translation>無法開啟音訊輸入（錯誤 %1）。</translation>
    </message>
    <message id="The file could not be opened as media (%1).">
        <source></source>
        <translation>無法將檔案作為媒體開啟（%1）。</translation>
    </message>
    <message id="The file could not be read as media (%1).">
        <source></source>
        <translation>無法將檔案作為媒體讀取（%1）。</translation>
    </message>
    <message id="The audio's sample rate (%1 Hz) is not one audio uses.">
        <source></source>
        <translation>音訊的取樣率（%1 Hz）無法使用。</translation>
    </message>
    <message id="The server's reply is not valid JSON (%1).">
        <source></source>
        <translation>伺服器的回覆不是有效的 JSON（%1）。</translation>
    </message>
    <message id="The microphone did not respond.">
        <source></source>
        <translation>麥克風沒有回應。</translation>
    </message>
    <message id="Couldn't open the web browser.">
        <source></source>
        <translation>無法開啟網頁瀏覽器。</translation>
    </message>
    <message id="Couldn’t send your feedback. Please check your connection and try again.">
        <source></source>
        <translation>無法傳送你的意見回饋。請檢查網路連線後再試一次。</translation>
    </message>
    <message id="Couldn't send your report. Please check your connection and try again.">
        <source></source>
        <translation>無法傳送你的回報。請檢查網路連線後再試一次。</translation>
    </message>
    <message id="Unknown error">
        <source></source>
        <translation>未知的錯誤</translation>
    </message>
    <message id="Your data has been deleted from our servers, but the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>你的資料已從我們的伺服器刪除，但此裝置上的筆記無法刪除。筆記仍在這裡。請再試一次。</translation>
    </message>
    <message id="Our servers did not accept this device's session, so the deletion there could not be confirmed, and the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>我們的伺服器未接受此裝置的工作階段，因此無法確認伺服器上的刪除，此裝置上的筆記也無法刪除。筆記仍在這裡。請再試一次。</translation>
    </message>
    <message id="This device had no session with our servers, so nothing could be deleted there, and the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>此裝置在我們的伺服器上沒有工作階段，因此伺服器上沒有刪除任何內容，此裝置上的筆記也無法刪除。筆記仍在這裡。請再試一次。</translation>
    </message>
    <message id="Could not delete your data. Please check your internet connection and try again.&#xA;&#xA;(%1)">
        <source></source>
        <translation>無法刪除你的資料。請檢查網路連線後再試一次。

（%1）</translation>
    </message>
    <message id="Not synced yet">
        <source></source>
        <translation>尚未同步</translation>
    </message>
    <message id="Synced %1">
        <source></source>
        <translation>已同步：%1</translation>
    </message>
    <message id="Couldn’t create the text file.">
        <source></source>
        <translation>無法建立文字檔。</translation>
    </message>
    <message id="Couldn’t create the PDF.">
        <source></source>
        <translation>無法建立 PDF。</translation>
    </message>
    <message id="%1 remaining (30 min limit)">
        <source></source>
        <translation>剩餘 %1（上限 30 分鐘）</translation>
    </message>
    <message id="This file has no audio to transcribe. It may be empty or not an audio file.">
        <source></source>
        <translation>這個檔案沒有可轉錄的音訊。它可能是空白檔案，或不是音訊檔案。</translation>
    </message>
    <message id="No audio is coming from the microphone. What was recorded so far is kept — save it now, or wait for the microphone to respond.">
        <source></source>
        <translation>麥克風沒有傳來任何音訊。已錄製的內容會保留——現在就儲存，或等待麥克風恢復回應。</translation>
    </message>
    <message id="NO AUDIO">
        <source></source>
        <translation>沒有音訊</translation>
    </message>
    <message id="End the recording?">
        <source></source>
        <translation>結束錄音？</translation>
    </message>
    <message id="Closing Ombrin ends the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>關閉 Ombrin 會結束進行中的錄音。要儲存已錄製的內容，還是捨棄？</translation>
    </message>
    <message id="Small Size">
        <source></source>
        <translation>小尺寸</translation>
    </message>
    <message id="Medium Size">
        <source></source>
        <translation>中尺寸</translation>
    </message>
    <message id="Remove Widget">
        <source></source>
        <translation>移除小工具</translation>
    </message>
    <message id="Close Now">
        <source></source>
        <translation>立即關閉</translation>
    </message>
    <message id="Ombrin will close when the meeting is saved and the recording is transcribed.">
        <source></source>
        <translation>會議儲存完畢、錄音轉寫完成後，Ombrin 將關閉。</translation>
    </message>
    <message id="Ombrin will close when the meeting is saved.">
        <source></source>
        <translation>會議儲存完畢後，Ombrin 將關閉。</translation>
    </message>
    <message id="Ombrin will close when the recording is transcribed.">
        <source></source>
        <translation>錄音轉寫完成後，Ombrin 將關閉。</translation>
    </message>
    <message id="End the meeting and the recording?">
        <source></source>
        <translation>結束會議和錄音？</translation>
    </message>
    <message id="Closing Ombrin ends the meeting and the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>關閉 Ombrin 會結束進行中的會議和錄音。要儲存已錄製的內容，還是捨棄？</translation>
    </message>
    <message id="Leaving this screen ends the meeting in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>離開此畫面會結束進行中的會議。要儲存已錄製的內容，還是捨棄？</translation>
    </message>
    <message id="Leaving this screen ends the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>離開此畫面會結束進行中的錄音。要儲存已錄製的內容，還是捨棄？</translation>
    </message>
    <message id="Your notes database couldn’t be opened and was reset. The old database was kept beside it as “%1”.">
        <source></source>
        <translation>無法開啟你的筆記資料庫，已將其重設。舊資料庫保留在同一位置，名稱為「%1」。</translation>
    </message>
    <message id="Aprox &lt; 1 min">
        <source></source>
        <translation>約 &lt; 1 分鐘</translation>
    </message>
    <message id="Enjoy Summary">
        <source></source>
        <translation>查看摘要</translation>
    </message>
    <message id="a few minutes">
        <source></source>
        <translation>幾分鐘</translation>
    </message>
    <message id="View Note">
        <source></source>
        <translation>查看筆記</translation>
    </message>
    <message id="Uploading...">
        <source></source>
        <translation>正在上傳…</translation>
    </message>
    <message id="Transcribing">
        <source></source>
        <translation>正在轉寫</translation>
    </message>
    <message id="Identifying Speakers">
        <source></source>
        <translation>識別說話者</translation>
    </message>
    <message id="Choosing best template">
        <source></source>
        <translation>選擇最合適的範本</translation>
    </message>
    <message id="Summarizing">
        <source></source>
        <translation>正在產生摘要</translation>
    </message>
    <message id="Finishing Up...">
        <source></source>
        <translation>即將完成…</translation>
    </message>
    <message id="Speaker">
        <source></source>
        <translation>說話者</translation>
    </message>
    <message id="Speaker %1">
        <source></source>
        <translation>說話者 %1</translation>
    </message>
    <message id="The server refused the connection.">
        <source></source>
        <translation>伺服器拒絕了連線。</translation>
    </message>
    <message id="A secure connection to the server could not be made.">
        <source></source>
        <translation>無法與伺服器建立安全連線。</translation>
    </message>
    <message id="The internet connection appears to be offline.">
        <source></source>
        <translation>網際網路連線似乎已中斷。</translation>
    </message>
    <message id="The server “%1” could not be found. Check your internet connection.">
        <source></source>
        <translation>找不到伺服器「%1」。請檢查網路連線。</translation>
    </message>
    <message id="Preparing audio…">
        <source></source>
        <translation>正在準備音訊…</translation>
    </message>
    <message id="Nothing was recorded: no sound came from the microphone. Check that it is connected, switched on and not muted, then try again.">
        <source></source>
        <translation>沒有錄到任何內容：麥克風沒有傳來聲音。請確認麥克風已連接、已開啟且未靜音，然後再試一次。</translation>
    </message>
    <message id="No microphone was found. Connect a microphone, or choose one as the input device in your desktop's sound settings, then try again.">
        <source></source>
        <translation>找不到麥克風。請連接麥克風，或在桌面的聲音設定中將其選為輸入裝置，然後再試一次。</translation>
    </message>
    <message id="Nothing was saved: the disk took none of the recording (it may be full). Free some space, then try again.">
        <source></source>
        <translation>未儲存任何內容：磁碟未能寫入任何錄音（可能已滿）。請釋放一些空間後再試一次。</translation>
    </message>
    <message id="The disk stopped taking the recording (it may be full). What was saved until then is kept — save it now.">
        <source></source>
        <translation>磁碟已無法繼續寫入錄音（可能已滿）。先前儲存的內容仍然保留——請立即儲存。</translation>
    </message>
    <message id="DISK ERROR">
        <source></source>
        <translation>磁碟錯誤</translation>
    </message>
    <message id="The disk did not take a new recording (it may be full or read-only).">
        <source></source>
        <translation>磁碟無法寫入新的錄音（可能已滿或為唯讀）。</translation>
    </message>
    <message id="Folder Name">
        <source></source>
        <translation>資料夾名稱</translation>
    </message>
    <message id="NOT RECORDING">
        <source></source>
        <translation>未在錄音</translation>
    </message>
    <message id="The audio of this recording was lost: it had not reached the disk when Ombrin closed.">
        <source></source>
        <translation>此錄音的音訊已遺失：Ombrin 關閉時它還沒有寫入磁碟。</translation>
    </message>
    <message id="The conversion was stopped.">
        <source></source>
        <translation>轉換已停止。</translation>
    </message>
    <message id="The disk took none of the meeting's audio (it may be full), and nothing more is recorded. Done saves the transcript so far, without audio.">
        <source></source>
        <translation>磁碟未能寫入任何會議音訊（可能已滿），之後也不會再錄音。按一下「完成」會儲存目前為止的轉錄內容，但不含音訊。</translation>
    </message>
    <message id="Transcription failed — the audio was lost">
        <source></source>
        <translation>轉錄失敗——音訊已遺失</translation>
    </message>
    <message id="Your recording is still being written to the disk. Keep Ombrin open until it is saved; transcription starts then.">
        <source></source>
        <translation>你的錄音仍在寫入磁碟。請在儲存完成前讓 Ombrin 保持開啟；之後將開始轉錄。</translation>
    </message>
    <message id="Ombrin is still finishing a recording on the disk. It will start as soon as the disk answers.">
        <source></source>
        <translation>Ombrin 仍在將一段錄音寫入磁碟。磁碟一有回應，它就會啟動。</translation>
    </message>
    <message id="Ombrin is already open but does not answer yet. It will come forward as soon as it does.">
        <source></source>
        <translation>Ombrin 已經開啟，但尚未回應。它一回應就會顯示在前面。</translation>
    </message>
    <message id="Ombrin is still finishing a recording on the disk and could not start. Try again once the disk answers.">
        <source></source>
        <translation>Ombrin 仍在將一段錄音寫入磁碟，因此無法啟動。請在磁碟回應後再試一次。</translation>
    </message>
    <message id="Ombrin is already open but did not answer. Try again in a moment.">
        <source></source>
        <translation>Ombrin 已經開啟，但沒有回應。請稍後再試一次。</translation>
    </message>
    <message id="The copy was stopped.">
        <source></source>
        <translation>複製已停止。</translation>
    </message>
    <message id="Ombrin will close when the recording is saved.">
        <source></source>
        <translation>錄音儲存完畢後，Ombrin 將關閉。</translation>
    </message>
    <message id="The file “%1” changed while it was being sent.">
        <source></source>
        <translation>檔案「%1」在傳送過程中有所變更。</translation>
    </message>
    <message id="Still being written to the disk…">
        <source></source>
        <translation>仍在寫入磁碟…</translation>
    </message>
    <message id="Ombrin is still closing. It will start as soon as it has closed.">
        <source></source>
        <translation>Ombrin 仍在關閉。關閉完成後，它就會啟動。</translation>
    </message>
    <message id="Ombrin is still closing and could not start. Try again in a moment.">
        <source></source>
        <translation>Ombrin 仍在關閉，無法啟動。請稍後再試一次。</translation>
    </message>
    <message id="The audio after a damaged part of the file could not be read">
        <source></source>
        <translation>無法讀取檔案損毀部分之後的音訊</translation>
    </message>
    <message id="The file holds data that may be audio, but none of it could be read.">
        <source></source>
        <translation>檔案中有可能是音訊的資料，但完全無法讀取。</translation>
    </message>
</context>
</TS>
