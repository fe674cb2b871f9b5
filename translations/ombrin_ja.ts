<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="Ombrin">
        <source></source>
        <translation>Ombrin</translation>
    </message>
    <message id="Anything with a voice becomes a note.">
        <source></source>
        <translation>声のあるものは、すべてノートに。</translation>
    </message>
    <message id="Continue with email">
        <source></source>
        <translation>メールで続ける</translation>
    </message>
    <message id="Continue as guest">
        <source></source>
        <translation>ゲストとして続ける</translation>
    </message>
    <message id="Privacy Policy">
        <source></source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message id="Change">
        <source></source>
        <translation>変更</translation>
    </message>
    <message id="What's your email?">
        <source></source>
        <translation>メールアドレスを入力してください</translation>
    </message>
    <message id="We'll check if you already have an account or help you create one.">
        <source></source>
        <translation>アカウントをお持ちか確認し、お持ちでない場合は作成をお手伝いします。</translation>
    </message>
    <message id="Email address">
        <source></source>
        <translation>メールアドレス</translation>
    </message>
    <message id="Enter your email">
        <source></source>
        <translation>メールアドレスを入力</translation>
    </message>
    <message id="Welcome — let's set&#xA;up your account">
        <source></source>
        <translation>ようこそ。アカウントを
設定しましょう</translation>
    </message>
    <message id="First name">
        <source></source>
        <translation>名</translation>
    </message>
    <message id="Enter your first name">
        <source></source>
        <translation>名を入力</translation>
    </message>
    <message id="Password">
        <source></source>
        <translation>パスワード</translation>
    </message>
    <message id="We'll email you a 6-digit code to confirm this address.">
        <source></source>
        <translation>このアドレスを確認するため、6桁のコードをメールでお送りします。</translation>
    </message>
    <message id="Confirm your email">
        <source></source>
        <translation>メールアドレスの確認</translation>
    </message>
    <message id="Your 6-digit code">
        <source></source>
        <translation>6桁のコード</translation>
    </message>
    <message id="Send a new code">
        <source></source>
        <translation>新しいコードを送信</translation>
    </message>
    <message id="Your Ombrin account is ready.">
        <source></source>
        <translation>Ombrinアカウントの準備ができました。</translation>
    </message>
    <message id="You can manage your account anytime in Settings.">
        <source></source>
        <translation>アカウントはいつでも設定で管理できます。</translation>
    </message>
    <message id="Welcome back, %1">
        <source></source>
        <translation>おかえりなさい、%1さん</translation>
    </message>
    <message id="Welcome back">
        <source></source>
        <translation>おかえりなさい</translation>
    </message>
    <message id="You're all set, %1">
        <source></source>
        <translation>準備完了です、%1さん</translation>
    </message>
    <message id="Continue with Google">
        <source></source>
        <translation>Googleで続ける</translation>
    </message>
    <message id="Continue conversation">
        <source></source>
        <translation>会話を続ける</translation>
    </message>
    <message id="Send">
        <source></source>
        <translation>送信</translation>
    </message>
    <message id="New tool">
        <source></source>
        <translation>新しいツール</translation>
    </message>
    <message id="AI Tools">
        <source></source>
        <translation>AIツール</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>閉じる</translation>
    </message>
    <message id="Clear conversation">
        <source></source>
        <translation>会話を消去</translation>
    </message>
    <message id="Ask anything about this transcript…">
        <source></source>
        <translation>この文字起こしについて何でも質問…</translation>
    </message>
    <message id="Star the actions you use most and they'll show up here.">
        <source></source>
        <translation>よく使うアクションにスターを付けると、ここに表示されます。</translation>
    </message>
    <message id="More languages…">
        <source></source>
        <translation>その他の言語…</translation>
    </message>
    <message id="Create your own AI tool">
        <source></source>
        <translation>独自のAIツールを作成</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>編集</translation>
    </message>
    <message id="Remove from Favorites">
        <source></source>
        <translation>お気に入りから削除</translation>
    </message>
    <message id="Add to Favorites">
        <source></source>
        <translation>お気に入りに追加</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>削除</translation>
    </message>
    <message id="Delete “%1”?">
        <source></source>
        <translation>「%1」を削除しますか？</translation>
    </message>
    <message id="This can't be undone.">
        <source></source>
        <translation>この操作は取り消せません。</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>キャンセル</translation>
    </message>
    <message id="Clear this conversation?">
        <source></source>
        <translation>この会話を消去しますか？</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>消去</translation>
    </message>
    <message id="More options">
        <source></source>
        <translation>その他のオプション</translation>
    </message>
    <message id="Templates">
        <source></source>
        <translation>テンプレート</translation>
    </message>
    <message id="Tell the AI exactly what to do with the transcript…">
        <source></source>
        <translation>文字起こしをどうするか、AIに具体的に指示してください…</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>保存</translation>
    </message>
    <message id="Edit AI Tool">
        <source></source>
        <translation>AIツールを編集</translation>
    </message>
    <message id="New AI Tool">
        <source></source>
        <translation>新しいAIツール</translation>
    </message>
    <message id="View Privacy Policy">
        <source></source>
        <translation>プライバシーポリシーを見る</translation>
    </message>
    <message id="I Understand">
        <source></source>
        <translation>了解しました</translation>
    </message>
    <message id="How Ombrin Handles Your Audio">
        <source></source>
        <translation>Ombrinによる音声の取り扱い</translation>
    </message>
    <message id="To transcribe your voice and power AI features, Ombrin sends your audio recordings and transcripts to OpenAI for processing. Ombrin never sends your name, email, or account details along with your audio — and creating an account is optional. OpenAI does not use this data to train its models and deletes it within 30 days. Your notes are stored on your device, and you can delete all your data anytime in Settings.">
        <source></source>
        <translation>音声の文字起こしとAI機能のために、Ombrinは録音した音声と文字起こしをOpenAIに送信して処理します。Ombrinが音声と一緒にあなたの名前、メールアドレス、アカウント情報を送ることはありません。また、アカウントの作成は任意です。OpenAIはこのデータをモデルの学習に使用せず、30日以内に削除します。ノートはお使いのデバイスに保存され、データはいつでも設定からすべて削除できます。</translation>
    </message>
    <message id="Select a note">
        <source></source>
        <translation>ノートを選択</translation>
    </message>
    <message id="Choose a note from the list, or record something new.">
        <source></source>
        <translation>リストからノートを選ぶか、新しく録音してください。</translation>
    </message>
    <message id="Storage Problem">
        <source></source>
        <translation>ストレージの問題</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="How's Ombrin working for you?">
        <source></source>
        <translation>Ombrinの使い心地はいかがですか？</translation>
    </message>
    <message id="Loving it">
        <source></source>
        <translation>気に入っています</translation>
    </message>
    <message id="Could be better">
        <source></source>
        <translation>もう少し</translation>
    </message>
    <message id="Record">
        <source></source>
        <translation>録音</translation>
    </message>
    <message id="Quick voice note">
        <source></source>
        <translation>すばやく音声メモ</translation>
    </message>
    <message id="Live meeting">
        <source></source>
        <translation>ライブ会議</translation>
    </message>
    <message id="Real-time transcript with speakers">
        <source></source>
        <translation>話者付きのリアルタイム文字起こし</translation>
    </message>
    <message id="Import">
        <source></source>
        <translation>読み込み</translation>
    </message>
    <message id="Audio, video, podcasts &amp; links">
        <source></source>
        <translation>音声、動画、ポッドキャスト、リンク</translation>
    </message>
    <message id="Home">
        <source></source>
        <translation>ホーム</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>設定</translation>
    </message>
    <message id="Answer length">
        <source></source>
        <translation>回答の長さ</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>コピー</translation>
    </message>
    <message id="Share">
        <source></source>
        <translation>共有</translation>
    </message>
    <message id="Conversation">
        <source></source>
        <translation>会話</translation>
    </message>
    <message id="Thinking...">
        <source></source>
        <translation>考え中...</translation>
    </message>
    <message id="How can I help you?">
        <source></source>
        <translation>どのようにお手伝いしましょうか？</translation>
    </message>
    <message id="Error">
        <source></source>
        <translation>エラー</translation>
    </message>
    <message id="Something went wrong">
        <source></source>
        <translation>問題が発生しました</translation>
    </message>
    <message id="Clear conversation?">
        <source></source>
        <translation>会話を消去しますか？</translation>
    </message>
    <message id="This cannot be undone.">
        <source></source>
        <translation>この操作は取り消せません。</translation>
    </message>
    <message id="Translate To">
        <source></source>
        <translation>翻訳先</translation>
    </message>
    <message id="Auto-Detect Language">
        <source></source>
        <translation>言語を自動検出</translation>
    </message>
    <message id="Preferred">
        <source></source>
        <translation>優先</translation>
    </message>
    <message id="All Languages">
        <source></source>
        <translation>すべての言語</translation>
    </message>
    <message id="Add to Ombrin">
        <source></source>
        <translation>Ombrinに追加</translation>
    </message>
    <message id="Coming soon">
        <source></source>
        <translation>近日公開</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>今日</translation>
    </message>
    <message id="Yesterday">
        <source></source>
        <translation>昨日</translation>
    </message>
    <message id="All">
        <source></source>
        <translation>すべて</translation>
    </message>
    <message id="Edit Folder">
        <source></source>
        <translation>フォルダを編集</translation>
    </message>
    <message id="Delete Folder">
        <source></source>
        <translation>フォルダを削除</translation>
    </message>
    <message id="e.g. Work Meetings">
        <source></source>
        <translation>例：仕事の会議</translation>
    </message>
    <message id="This video has no captions in your language. Choose one:">
        <source></source>
        <translation>この動画にはあなたの言語の字幕がありません。言語を選んでください：</translation>
    </message>
    <message id="This video doesn't have captions we can use. Try another video.">
        <source></source>
        <translation>この動画には利用できる字幕がありません。別の動画をお試しください。</translation>
    </message>
    <message id="Ombrin is busy right now. Please try again in a moment.">
        <source></source>
        <translation>Ombrinは現在混み合っています。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="This is taking longer than expected. Check your connection and try again.">
        <source></source>
        <translation>予想より時間がかかっています。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message id="Couldn't reach Ombrin. Check your connection and try again.">
        <source></source>
        <translation>Ombrinに接続できませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message id="Move to Folder">
        <source></source>
        <translation>フォルダに移動</translation>
    </message>
    <message id="All Notes">
        <source></source>
        <translation>すべてのノート</translation>
    </message>
    <message id="New Folder">
        <source></source>
        <translation>新規フォルダ</translation>
    </message>
    <message id="%1 · %2">
        <source></source>
        <translation>%1 · %2</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>戻る</translation>
    </message>
    <message id="Transcribing…">
        <source></source>
        <translation>文字起こし中…</translation>
    </message>
    <message id="Transcribing… about a minute">
        <source></source>
        <translation>文字起こし中…約1分</translation>
    </message>
    <message id="Transcribing… a few minutes">
        <source></source>
        <translation>文字起こし中…数分</translation>
    </message>
    <message id="Transcribing… this may take several minutes">
        <source></source>
        <translation>文字起こし中…数分かかる場合があります</translation>
    </message>
    <message id="· Taking longer than usual…">
        <source></source>
        <translation>・通常より時間がかかっています…</translation>
    </message>
    <message id="· %1">
        <source></source>
        <translation>・%1</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>ノート</translation>
    </message>
    <message id="Search notes &amp; transcripts">
        <source></source>
        <translation>ノートと文字起こしを検索</translation>
    </message>
    <message id="No recordings in this folder">
        <source></source>
        <translation>このフォルダに録音はありません</translation>
    </message>
    <message id="Move recordings here, or record a new one.">
        <source></source>
        <translation>録音をここに移動するか、新しく録音してください。</translation>
    </message>
    <message id="No recordings yet">
        <source></source>
        <translation>まだ録音がありません</translation>
    </message>
    <message id="Movies">
        <source></source>
        <translation>動画</translation>
    </message>
    <message id="Audio">
        <source></source>
        <translation>音声</translation>
    </message>
    <message id="Upload video">
        <source></source>
        <translation>動画をアップロード</translation>
    </message>
    <message id="Upload audio">
        <source></source>
        <translation>音声をアップロード</translation>
    </message>
    <message id="An unknown error occurred">
        <source></source>
        <translation>不明なエラーが発生しました</translation>
    </message>
    <message id="Rename Note">
        <source></source>
        <translation>ノート名を変更</translation>
    </message>
    <message id="Enter a new name for this note">
        <source></source>
        <translation>このノートの新しい名前を入力</translation>
    </message>
    <message id="Note title">
        <source></source>
        <translation>ノートのタイトル</translation>
    </message>
    <message id="Delete Folder?">
        <source></source>
        <translation>フォルダを削除しますか？</translation>
    </message>
    <message id="Notes in this folder will be moved to All Notes.">
        <source></source>
        <translation>このフォルダのノートは「すべてのノート」に移動されます。</translation>
    </message>
    <message id="Rename">
        <source></source>
        <translation>名前を変更</translation>
    </message>
    <message id="Share as">
        <source></source>
        <translation>共有形式</translation>
    </message>
    <message id="Copy Transcript">
        <source></source>
        <translation>文字起こしをコピー</translation>
    </message>
    <message id="Reconnecting…">
        <source></source>
        <translation>再接続中…</translation>
    </message>
    <message id="The connection dropped, so we're saving your meeting from the recording. Hang tight — nothing is lost.">
        <source></source>
        <translation>接続が切れたため、録音から会議を保存しています。少しお待ちください。何も失われていません。</translation>
    </message>
    <message id="Discard">
        <source></source>
        <translation>破棄</translation>
    </message>
    <message id="Stop and save">
        <source></source>
        <translation>停止して保存</translation>
    </message>
    <message id="Listening…">
        <source></source>
        <translation>聞き取り中…</translation>
    </message>
    <message id="Start talking — the transcript will appear here, with each speaker labeled.">
        <source></source>
        <translation>話し始めてください。話者ごとに区別された文字起こしがここに表示されます。</translation>
    </message>
    <message id="Couldn't start live transcription">
        <source></source>
        <translation>ライブ文字起こしを開始できませんでした</translation>
    </message>
    <message id="Rename speaker">
        <source></source>
        <translation>話者名を変更</translation>
    </message>
    <message id="Name (e.g. Maya)">
        <source></source>
        <translation>名前（例：Maya）</translation>
    </message>
    <message id="This name is used everywhere in this note.">
        <source></source>
        <translation>この名前はノート全体で使われます。</translation>
    </message>
    <message id="Meeting">
        <source></source>
        <translation>会議</translation>
    </message>
    <message id="Couldn't join the meeting">
        <source></source>
        <translation>会議に参加できませんでした</translation>
    </message>
    <message id="The transcript appears here once people start talking. Ombrin is visible in the participant list as “Ombrin Notetaker.”">
        <source></source>
        <translation>参加者が話し始めると、ここに文字起こしが表示されます。Ombrinは参加者リストに「Ombrin Notetaker」として表示されます。</translation>
    </message>
    <message id="Join">
        <source></source>
        <translation>参加</translation>
    </message>
    <message id="Connect Google Calendar">
        <source></source>
        <translation>Googleカレンダーを接続</translation>
    </message>
    <message id="Join a meeting">
        <source></source>
        <translation>会議に参加</translation>
    </message>
    <message id="FROM YOUR CALENDAR">
        <source></source>
        <translation>カレンダーから</translation>
    </message>
    <message id="Loading your meetings…">
        <source></source>
        <translation>会議を読み込み中…</translation>
    </message>
    <message id="No upcoming meetings with a video link in the next 7 days.">
        <source></source>
        <translation>今後7日間にビデオリンク付きの会議はありません。</translation>
    </message>
    <message id="Disconnect calendar">
        <source></source>
        <translation>カレンダーの接続を解除</translation>
    </message>
    <message id="OR PASTE A LINK">
        <source></source>
        <translation>またはリンクを貼り付け</translation>
    </message>
    <message id="Join meeting">
        <source></source>
        <translation>会議に参加</translation>
    </message>
    <message id="Ombrin joins as “Ombrin Notetaker” — everyone in the meeting can see it's there.">
        <source></source>
        <translation>Ombrinは「Ombrin Notetaker」として参加します。会議の全員がその参加を確認できます。</translation>
    </message>
    <message id="Automatic">
        <source></source>
        <translation>自動</translation>
    </message>
    <message id="Detect any language (recommended)">
        <source></source>
        <translation>すべての言語を検出（推奨）</translation>
    </message>
    <message id="Meeting languages">
        <source></source>
        <translation>会議の言語</translation>
    </message>
    <message id="Ombrin detects any language automatically — you don't need to know them in advance. Only if similar languages get mixed up (like Japanese and Chinese) does picking the ones you expect help keep them apart.">
        <source></source>
        <translation>Ombrinはどの言語も自動で検出するので、事前に指定する必要はありません。日本語と中国語のように似た言語が混同される場合にだけ、想定される言語を選ぶと区別しやすくなります。</translation>
    </message>
    <message id="OR PICK SPECIFIC LANGUAGES">
        <source></source>
        <translation>または言語を指定</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>一時停止</translation>
    </message>
    <message id="Play">
        <source></source>
        <translation>再生</translation>
    </message>
    <message id="Skip forward 15 seconds">
        <source></source>
        <translation>15秒進む</translation>
    </message>
    <message id="Skip back 15 seconds">
        <source></source>
        <translation>15秒戻る</translation>
    </message>
    <message id="Regenerating…">
        <source></source>
        <translation>再生成中…</translation>
    </message>
    <message id="Generating summary…">
        <source></source>
        <translation>要約を作成中…</translation>
    </message>
    <message id="Playback speed">
        <source></source>
        <translation>再生速度</translation>
    </message>
    <message id="Share or export">
        <source></source>
        <translation>共有または書き出し</translation>
    </message>
    <message id="Actions">
        <source></source>
        <translation>アクション</translation>
    </message>
    <message id="Copy Summary">
        <source></source>
        <translation>要約をコピー</translation>
    </message>
    <message id="Copy Translation">
        <source></source>
        <translation>翻訳をコピー</translation>
    </message>
    <message id="Delete Note">
        <source></source>
        <translation>ノートを削除</translation>
    </message>
    <message id="Tools">
        <source></source>
        <translation>ツール</translation>
    </message>
    <message id="It is safe to leave. We'll notify you when it's ready.">
        <source></source>
        <translation>この画面を離れても大丈夫です。準備ができたらお知らせします。</translation>
    </message>
    <message id="Transcription failed">
        <source></source>
        <translation>文字起こしに失敗しました</translation>
    </message>
    <message id="Your audio is saved.">
        <source></source>
        <translation>音声は保存されています。</translation>
    </message>
    <message id="Try Again">
        <source></source>
        <translation>再試行</translation>
    </message>
    <message id="Length">
        <source></source>
        <translation>長さ</translation>
    </message>
    <message id="Regenerate">
        <source></source>
        <translation>再生成</translation>
    </message>
    <message id="Preparing your summary…">
        <source></source>
        <translation>要約を準備中…</translation>
    </message>
    <message id="No summary yet">
        <source></source>
        <translation>まだ要約がありません</translation>
    </message>
    <message id="Generate an AI summary of this note.">
        <source></source>
        <translation>このノートのAI要約を作成します。</translation>
    </message>
    <message id="Generate Summary">
        <source></source>
        <translation>要約を作成</translation>
    </message>
    <message id="Translate">
        <source></source>
        <translation>翻訳</translation>
    </message>
    <message id="Transcript">
        <source></source>
        <translation>文字起こし</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>完了</translation>
    </message>
    <message id="Ask AI about this transcript…">
        <source></source>
        <translation>この文字起こしについてAIに質問…</translation>
    </message>
    <message id="Ask AI about this transcript">
        <source></source>
        <translation>この文字起こしについてAIに質問</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>続ける</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>スキップ</translation>
    </message>
    <message id="now">
        <source></source>
        <translation>今</translation>
    </message>
    <message id="Your note is ready — “Launch Planning”">
        <source></source>
        <translation>ノートの準備ができました —「ローンチ計画」</translation>
    </message>
    <message id="Enable notifications">
        <source></source>
        <translation>通知をオンにする</translation>
    </message>
    <message id="Not now">
        <source></source>
        <translation>後で</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>システム</translation>
    </message>
    <message id="Languages">
        <source></source>
        <translation>言語</translation>
    </message>
    <message id="Get help">
        <source></source>
        <translation>ヘルプ</translation>
    </message>
    <message id="Include your Device ID when contacting support — it helps us find your data without any personal info.">
        <source></source>
        <translation>サポートへのお問い合わせの際はデバイスIDをお知らせください。個人情報なしでデータを見つけるのに役立ちます。</translation>
    </message>
    <message id="Contact support">
        <source></source>
        <translation>サポートに問い合わせる</translation>
    </message>
    <message id="Device ID">
        <source></source>
        <translation>デバイスID</translation>
    </message>
    <message id="Legal">
        <source></source>
        <translation>法的情報</translation>
    </message>
    <message id="Terms of Service">
        <source></source>
        <translation>サービス利用規約</translation>
    </message>
    <message id="Quality">
        <source></source>
        <translation>品質</translation>
    </message>
    <message id="Behavior">
        <source></source>
        <translation>動作</translation>
    </message>
    <message id="Haptic Feedback">
        <source></source>
        <translation>触覚フィードバック</translation>
    </message>
    <message id="Vibrate on record start/stop">
        <source></source>
        <translation>録音の開始・停止時に振動</translation>
    </message>
    <message id="Delete Everything">
        <source></source>
        <translation>すべて削除</translation>
    </message>
    <message id="Share Ombrin">
        <source></source>
        <translation>Ombrinを共有</translation>
    </message>
    <message id="Rate Ombrin">
        <source></source>
        <translation>Ombrinを評価</translation>
    </message>
    <message id="Preferences">
        <source></source>
        <translation>環境設定</translation>
    </message>
    <message id="Theme">
        <source></source>
        <translation>テーマ</translation>
    </message>
    <message id="App Language">
        <source></source>
        <translation>アプリの言語</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>言語</translation>
    </message>
    <message id="Summary language">
        <source></source>
        <translation>要約の言語</translation>
    </message>
    <message id="Data">
        <source></source>
        <translation>データ</translation>
    </message>
    <message id="Recording">
        <source></source>
        <translation>録音</translation>
    </message>
    <message id="Storage">
        <source></source>
        <translation>ストレージ</translation>
    </message>
    <message id="Support">
        <source></source>
        <translation>サポート</translation>
    </message>
    <message id="Share feedback">
        <source></source>
        <translation>フィードバックを送る</translation>
    </message>
    <message id="Report a bug">
        <source></source>
        <translation>バグを報告</translation>
    </message>
    <message id="Help Center">
        <source></source>
        <translation>ヘルプセンター</translation>
    </message>
    <message id="Account">
        <source></source>
        <translation>アカウント</translation>
    </message>
    <message id="Permanently removes all your notes, transcripts, and usage history from this device and our servers. This cannot be undone. Your Device ID for support requests is in Help Center.">
        <source></source>
        <translation>このデバイスと当社のサーバーから、すべてのノート、文字起こし、利用履歴を完全に削除します。この操作は取り消せません。サポート依頼用のデバイスIDはヘルプセンターにあります。</translation>
    </message>
    <message id="Delete All My Data">
        <source></source>
        <translation>すべてのデータを削除</translation>
    </message>
    <message id="Back up &amp; sync notes">
        <source></source>
        <translation>ノートのバックアップと同期</translation>
    </message>
    <message id="Transcripts and summaries only — audio stays on this device">
        <source></source>
        <translation>文字起こしと要約のみ。音声はこのデバイスに残ります</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>同期中…</translation>
    </message>
    <message id="Sync Now">
        <source></source>
        <translation>今すぐ同期</translation>
    </message>
    <message id="Sign out of Ombrin?">
        <source></source>
        <translation>Ombrinからサインアウトしますか？</translation>
    </message>
    <message id="Your notes stay on this device. This device continues as a guest.">
        <source></source>
        <translation>ノートはこのデバイスに残ります。このデバイスはゲストとして引き続き使えます。</translation>
    </message>
    <message id="Sign Out">
        <source></source>
        <translation>サインアウト</translation>
    </message>
    <message id="Delete all your data?">
        <source></source>
        <translation>すべてのデータを削除しますか？</translation>
    </message>
    <message id="This will permanently delete:&#xA;&#xA;• All your notes and transcripts on this device&#xA;• Your anonymous account and usage history on our servers&#xA;&#xA;This cannot be undone.">
        <source></source>
        <translation>次のものが完全に削除されます：

• このデバイス上のすべてのノートと文字起こし
• 当社サーバー上の匿名アカウントと利用履歴

この操作は取り消せません。</translation>
    </message>
    <message id="Data Deleted">
        <source></source>
        <translation>データを削除しました</translation>
    </message>
    <message id="Could Not Delete">
        <source></source>
        <translation>削除できませんでした</translation>
    </message>
    <message id="Link Copied">
        <source></source>
        <translation>リンクをコピーしました</translation>
    </message>
    <message id="The Ombrin web address is on the clipboard. Paste it anywhere to share it.">
        <source></source>
        <translation>OmbrinのWebアドレスをクリップボードにコピーしました。貼り付けて共有できます。</translation>
    </message>
    <message id="The language your AI summaries are written in. “Match recording” uses whatever language was spoken or imported — pick a specific language to always get summaries in it.">
        <source></source>
        <translation>AI要約を書く言語です。「録音に合わせる」では話された言語または読み込んだ言語を使います。特定の言語を選ぶと、常にその言語で要約されます。</translation>
    </message>
    <message id="Sync Theme">
        <source></source>
        <translation>テーマを同期</translation>
    </message>
    <message id="Sync your theme across devices">
        <source></source>
        <translation>デバイス間でテーマを同期</translation>
    </message>
    <message id="Dark Mode">
        <source></source>
        <translation>ダークモード</translation>
    </message>
    <message id="Use a dark appearance for Ombrin">
        <source></source>
        <translation>Ombrinをダーク表示にする</translation>
    </message>
    <message id="Search languages">
        <source></source>
        <translation>言語を検索</translation>
    </message>
    <message id="Share AI Result">
        <source></source>
        <translation>AIの結果を共有</translation>
    </message>
    <message id="Generating Word file…">
        <source></source>
        <translation>Wordファイルを作成中…</translation>
    </message>
    <message id="Export Failed">
        <source></source>
        <translation>書き出しに失敗しました</translation>
    </message>
    <message id="Save As…">
        <source></source>
        <translation>名前を付けて保存…</translation>
    </message>
    <message id="Open With Default App">
        <source></source>
        <translation>既定のアプリで開く</translation>
    </message>
    <message id="%n messages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n件のメッセージ</numerusform>
        </translation>
    </message>
    <message id="%n notes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n件のノート</numerusform>
        </translation>
    </message>
    <message id="Favorites">
        <source></source>
        <translation>お気に入り</translation>
    </message>
    <message id="Summary">
        <source></source>
        <translation>要約</translation>
    </message>
    <message id="Rewrite">
        <source></source>
        <translation>書き直し</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>質問</translation>
    </message>
    <message id="Custom">
        <source></source>
        <translation>カスタム</translation>
    </message>
    <message id="Click + to add instructions">
        <source></source>
        <translation>＋をクリックして指示を追加</translation>
    </message>
    <message id="Professional">
        <source></source>
        <translation>ビジネス</translation>
    </message>
    <message id="Polished and work-ready">
        <source></source>
        <translation>洗練された仕事向けの文章</translation>
    </message>
    <message id="Casual">
        <source></source>
        <translation>カジュアル</translation>
    </message>
    <message id="Relaxed and conversational">
        <source></source>
        <translation>肩の力を抜いた会話調</translation>
    </message>
    <message id="Concise">
        <source></source>
        <translation>簡潔</translation>
    </message>
    <message id="Brief, no fluff">
        <source></source>
        <translation>短く、無駄なく</translation>
    </message>
    <message id="Descriptive">
        <source></source>
        <translation>描写的</translation>
    </message>
    <message id="Rich and detailed">
        <source></source>
        <translation>豊かで詳細</translation>
    </message>
    <message id="Technical">
        <source></source>
        <translation>技術的</translation>
    </message>
    <message id="Precise and domain-accurate">
        <source></source>
        <translation>正確で専門的</translation>
    </message>
    <message id="Formal email">
        <source></source>
        <translation>フォーマルなメール</translation>
    </message>
    <message id="Email-ready and formal">
        <source></source>
        <translation>そのまま送れるフォーマルな文面</translation>
    </message>
    <message id="Academic">
        <source></source>
        <translation>学術的</translation>
    </message>
    <message id="Scholarly and structured">
        <source></source>
        <translation>学術的で構造的</translation>
    </message>
    <message id="Journal">
        <source></source>
        <translation>日記</translation>
    </message>
    <message id="Reflective, first-person">
        <source></source>
        <translation>内省的、一人称</translation>
    </message>
    <message id="Social post">
        <source></source>
        <translation>SNS投稿</translation>
    </message>
    <message id="Punchy and shareable">
        <source></source>
        <translation>インパクトがあり共有しやすい</translation>
    </message>
    <message id="Formal and precise">
        <source></source>
        <translation>フォーマルで正確</translation>
    </message>
    <message id="Medical">
        <source></source>
        <translation>医療</translation>
    </message>
    <message id="Clinical and precise">
        <source></source>
        <translation>臨床的で正確</translation>
    </message>
    <message id="Quick summary">
        <source></source>
        <translation>クイック要約</translation>
    </message>
    <message id="A few tight sentences">
        <source></source>
        <translation>数文にまとめる</translation>
    </message>
    <message id="Detailed">
        <source></source>
        <translation>詳細</translation>
    </message>
    <message id="Full breakdown by topic">
        <source></source>
        <translation>トピックごとに詳しく整理</translation>
    </message>
    <message id="Bullet points">
        <source></source>
        <translation>箇条書き</translation>
    </message>
    <message id="Key points as a list">
        <source></source>
        <translation>要点をリストで</translation>
    </message>
    <message id="Meeting minutes">
        <source></source>
        <translation>議事録</translation>
    </message>
    <message id="Ready-to-send follow-up">
        <source></source>
        <translation>そのまま送れるフォローアップ</translation>
    </message>
    <message id="Action items">
        <source></source>
        <translation>アクションアイテム</translation>
    </message>
    <message id="Tasks and commitments">
        <source></source>
        <translation>タスクと約束事項</translation>
    </message>
    <message id="Rephrase">
        <source></source>
        <translation>言い換え</translation>
    </message>
    <message id="Same meaning, fresh wording">
        <source></source>
        <translation>同じ意味を新しい言葉で</translation>
    </message>
    <message id="Add structure">
        <source></source>
        <translation>構成を整える</translation>
    </message>
    <message id="Headings and sections">
        <source></source>
        <translation>見出しとセクション</translation>
    </message>
    <message id="Professional tone">
        <source></source>
        <translation>ビジネス調</translation>
    </message>
    <message id="Polished and formal">
        <source></source>
        <translation>洗練されたフォーマルな文章</translation>
    </message>
    <message id="Fix grammar">
        <source></source>
        <translation>文法を修正</translation>
    </message>
    <message id="Clean up errors only">
        <source></source>
        <translation>誤りだけを修正</translation>
    </message>
    <message id="Simplify">
        <source></source>
        <translation>簡単にする</translation>
    </message>
    <message id="Plainer, easier to read">
        <source></source>
        <translation>より平易で読みやすく</translation>
    </message>
    <message id="e.g. Weekly Recap">
        <source></source>
        <translation>例：週次まとめ</translation>
    </message>
    <message id="NAME">
        <source></source>
        <translation>名前</translation>
    </message>
    <message id="What this tool does">
        <source></source>
        <translation>このツールの機能</translation>
    </message>
    <message id="DESCRIPTION (OPTIONAL)">
        <source></source>
        <translation>説明（任意）</translation>
    </message>
    <message id="ADD INSTRUCTIONS">
        <source></source>
        <translation>指示を追加</translation>
    </message>
    <message id="WRITING STYLE (OPTIONAL)">
        <source></source>
        <translation>文体（任意）</translation>
    </message>
    <message id="Match recording">
        <source></source>
        <translation>録音に合わせる</translation>
    </message>
    <message id="Shortest">
        <source></source>
        <translation>最短</translation>
    </message>
    <message id="Short">
        <source></source>
        <translation>短め</translation>
    </message>
    <message id="Medium">
        <source></source>
        <translation>標準</translation>
    </message>
    <message id="Long">
        <source></source>
        <translation>長め</translation>
    </message>
    <message id="Longest">
        <source></source>
        <translation>最長</translation>
    </message>
    <message id="Capture live audio now">
        <source></source>
        <translation>今すぐ音声を録音</translation>
    </message>
    <message id="Live transcript with speakers">
        <source></source>
        <translation>話者付きのライブ文字起こし</translation>
    </message>
    <message id="Voice memos, meetings, m4a, mp3…">
        <source></source>
        <translation>ボイスメモ、会議、m4a、mp3…</translation>
    </message>
    <message id="We'll pull the audio track out">
        <source></source>
        <translation>音声トラックを取り出します</translation>
    </message>
    <message id="Import podcast">
        <source></source>
        <translation>ポッドキャストを読み込む</translation>
    </message>
    <message id="Search any show &amp; episode">
        <source></source>
        <translation>番組やエピソードを検索</translation>
    </message>
    <message id="Video link">
        <source></source>
        <translation>動画リンク</translation>
    </message>
    <message id="Paste a URL, get the transcript">
        <source></source>
        <translation>URLを貼り付けて文字起こし</translation>
    </message>
    <message id="ICON">
        <source></source>
        <translation>アイコン</translation>
    </message>
    <message id="COLOR">
        <source></source>
        <translation>カラー</translation>
    </message>
    <message id="Import from Video">
        <source></source>
        <translation>動画から読み込む</translation>
    </message>
    <message id="Import from Podcast">
        <source></source>
        <translation>ポッドキャストから読み込む</translation>
    </message>
    <message id="Paste a video link. We'll pull its captions and turn them into a note — the video needs to have captions.">
        <source></source>
        <translation>動画のリンクを貼り付けてください。字幕を取得してノートにします。動画に字幕が必要です。</translation>
    </message>
    <message id="Paste an Apple Podcasts episode link or an RSS feed URL. We'll transcribe it in the background — the note appears now and fills in when it's ready.">
        <source></source>
        <translation>Apple Podcastsのエピソードリンク、またはRSSフィードのURLを貼り付けてください。バックグラウンドで文字起こしします。ノートはすぐに表示され、準備ができると内容が入ります。</translation>
    </message>
    <message id="VIDEO LINK">
        <source></source>
        <translation>動画リンク</translation>
    </message>
    <message id="PODCAST URL">
        <source></source>
        <translation>ポッドキャストのURL</translation>
    </message>
    <message id="Too many imports right now. Please try again in a moment.">
        <source></source>
        <translation>現在読み込みが集中しています。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="We couldn't find that video. Check the link and try again.">
        <source></source>
        <translation>その動画が見つかりませんでした。リンクを確認して、もう一度お試しください。</translation>
    </message>
    <message id="Something went wrong. Please try again in a moment.">
        <source></source>
        <translation>問題が発生しました。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="Importing…">
        <source></source>
        <translation>読み込み中…</translation>
    </message>
    <message id="Submitting…">
        <source></source>
        <translation>送信中…</translation>
    </message>
    <message id="Edit title">
        <source></source>
        <translation>タイトルを編集</translation>
    </message>
    <message id="Move">
        <source></source>
        <translation>移動</translation>
    </message>
    <message id="More">
        <source></source>
        <translation>その他</translation>
    </message>
    <message id="Transcription failed — click to retry">
        <source></source>
        <translation>文字起こしに失敗しました — クリックして再試行</translation>
    </message>
    <message id="Click the record button, or import audio or video above.">
        <source></source>
        <translation>録音ボタンをクリックするか、上から音声や動画を読み込んでください。</translation>
    </message>
    <message id="RECOVERING">
        <source></source>
        <translation>復旧中</translation>
    </message>
    <message id="CONNECTING">
        <source></source>
        <translation>接続中</translation>
    </message>
    <message id="PAUSED">
        <source></source>
        <translation>一時停止中</translation>
    </message>
    <message id="RECORDING">
        <source></source>
        <translation>録音中</translation>
    </message>
    <message id="Saving…">
        <source></source>
        <translation>保存中…</translation>
    </message>
    <message id="Joining the meeting…">
        <source></source>
        <translation>会議に参加中…</translation>
    </message>
    <message id="Waiting to be let in…">
        <source></source>
        <translation>入室の許可を待っています…</translation>
    </message>
    <message id="In the meeting — taking notes">
        <source></source>
        <translation>会議中 — メモを取っています</translation>
    </message>
    <message id="Meeting ended">
        <source></source>
        <translation>会議が終了しました</translation>
    </message>
    <message id="Couldn't join">
        <source></source>
        <translation>参加できませんでした</translation>
    </message>
    <message id="Save &amp; close">
        <source></source>
        <translation>保存して閉じる</translation>
    </message>
    <message id="Leave &amp; save">
        <source></source>
        <translation>退出して保存</translation>
    </message>
    <message id="See your upcoming meetings here and join with one click.">
        <source></source>
        <translation>今後の会議をここで確認し、ワンクリックで参加できます。</translation>
    </message>
    <message id="AI Chat">
        <source></source>
        <translation>AIチャット</translation>
    </message>
    <message id="Paragraph">
        <source></source>
        <translation>段落</translation>
    </message>
    <message id="Bullets">
        <source></source>
        <translation>箇条書き</translation>
    </message>
    <message id="Quick sync — where are we on the launch?">
        <source></source>
        <translation>手短に確認 — ローンチはどこまで進んでる？</translation>
    </message>
    <message id="Design's done. Shipping the build tonight.">
        <source></source>
        <translation>デザインは完了。今夜ビルドを出します。</translation>
    </message>
    <message id="I'll take the release notes.">
        <source></source>
        <translation>リリースノートは私が担当します。</translation>
    </message>
    <message id="Launch Planning — Sprint 12">
        <source></source>
        <translation>ローンチ計画 — スプリント12</translation>
    </message>
    <message id="confirm launch date with the team">
        <source></source>
        <translation>チームとローンチ日を確定する</translation>
    </message>
    <message id="ship tonight's build to TestFlight">
        <source></source>
        <translation>今夜のビルドをTestFlightに出す</translation>
    </message>
    <message id="draft release notes by Friday">
        <source></source>
        <translation>金曜までにリリースノートの下書きを作る</translation>
    </message>
    <message id="book the launch retro for Tuesday">
        <source></source>
        <translation>火曜にローンチの振り返りを設定する</translation>
    </message>
    <message id="share the pricing update with sales">
        <source></source>
        <translation>価格改定を営業に共有する</translation>
    </message>
    <message id="Summary, action items, and a chat-able transcript — from recordings, podcasts, files, or links. In 70+ languages.">
        <source></source>
        <translation>要約、アクションアイテム、チャットできる文字起こしを、録音、ポッドキャスト、ファイル、リンクから。70以上の言語に対応。</translation>
    </message>
    <message id="App Store search">
        <source></source>
        <translation>アプリストアの検索</translation>
    </message>
    <message id="Friend or colleague">
        <source></source>
        <translation>友人や同僚</translation>
    </message>
    <message id="Google / web search">
        <source></source>
        <translation>Google／Web検索</translation>
    </message>
    <message id="Podcast or newsletter">
        <source></source>
        <translation>ポッドキャストやニュースレター</translation>
    </message>
    <message id="Somewhere else">
        <source></source>
        <translation>その他</translation>
    </message>
    <message id="Meetings &amp; work">
        <source></source>
        <translation>会議・仕事</translation>
    </message>
    <message id="Lectures &amp; study">
        <source></source>
        <translation>講義・勉強</translation>
    </message>
    <message id="Interviews">
        <source></source>
        <translation>インタビュー</translation>
    </message>
    <message id="Podcasts">
        <source></source>
        <translation>ポッドキャスト</translation>
    </message>
    <message id="Ideas &amp; voice memos">
        <source></source>
        <translation>アイデア・ボイスメモ</translation>
    </message>
    <message id="Content creation">
        <source></source>
        <translation>コンテンツ制作</translation>
    </message>
    <message id="Journaling &amp; personal">
        <source></source>
        <translation>日記・個人用</translation>
    </message>
    <message id="Something else">
        <source></source>
        <translation>その他</translation>
    </message>
    <message id="This helps us make Ombrin better for you.">
        <source></source>
        <translation>Ombrinをより良くするために役立てます。</translation>
    </message>
    <message id="Transcription keeps working after you leave the app. One quiet ping when your note is done — no marketing, ever.">
        <source></source>
        <translation>アプリを離れても文字起こしは続きます。ノートが完成したら一度だけ控えめにお知らせします。宣伝は一切ありません。</translation>
    </message>
    <message id="Sign in">
        <source></source>
        <translation>サインイン</translation>
    </message>
    <message id="Waiting for the browser…">
        <source></source>
        <translation>ブラウザを待っています…</translation>
    </message>
    <message id="You're signed in. You can close this tab and return to Ombrin.">
        <source></source>
        <translation>サインインしました。このタブを閉じてOmbrinに戻ってください。</translation>
    </message>
    <message id="This sign-in link doesn't belong to a running sign-in.">
        <source></source>
        <translation>このサインインリンクは、進行中のサインインのものではありません。</translation>
    </message>
    <message id="It is safe to leave. We'll notify you when processing is complete (%1).">
        <source></source>
        <translation>この画面を離れても大丈夫です。処理が完了したらお知らせします（%1）。</translation>
    </message>
    <message id="Leave — keep processing in the background">
        <source></source>
        <translation>離れる — バックグラウンドで処理を続ける</translation>
    </message>
    <message id="All done!">
        <source></source>
        <translation>完了しました！</translation>
    </message>
    <message id="Your summary and transcript are ready!">
        <source></source>
        <translation>要約と文字起こしの準備ができました！</translation>
    </message>
    <message id="Listening — your transcript will appear here when you finish">
        <source></source>
        <translation>聞き取り中 — 終了すると文字起こしがここに表示されます</translation>
    </message>
    <message id="New Note">
        <source></source>
        <translation>新規ノート</translation>
    </message>
    <message id="Paused">
        <source></source>
        <translation>一時停止中</translation>
    </message>
    <message id="Click the mic to start recording">
        <source></source>
        <translation>マイクをクリックして録音を開始</translation>
    </message>
    <message id="Resume">
        <source></source>
        <translation>再開</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>停止</translation>
    </message>
    <message id="Microphone lost">
        <source></source>
        <translation>マイクが切断されました</translation>
    </message>
    <message id="Save Recording">
        <source></source>
        <translation>録音を保存</translation>
    </message>
    <message id="Not Now">
        <source></source>
        <translation>後で</translation>
    </message>
    <message id="Recording stopped">
        <source></source>
        <translation>録音を停止しました</translation>
    </message>
    <message id="Recording reached the 30-minute limit and is now processing.">
        <source></source>
        <translation>録音が30分の上限に達したため、処理を開始しました。</translation>
    </message>
    <message id="Follow the system's language">
        <source></source>
        <translation>システムの言語に合わせる</translation>
    </message>
    <message id="Choose the language Ombrin's screens appear in. This is separate from your system's language and from the transcription language.">
        <source></source>
        <translation>Ombrinの画面に表示する言語を選びます。システムの言語や文字起こしの言語とは別に設定できます。</translation>
    </message>
    <message id="Help us make Ombrin better">
        <source></source>
        <translation>Ombrinの改善にご協力ください</translation>
    </message>
    <message id="We take your experience seriously and read every message. Whatever would make Ombrin work better for you - an idea, a frustration, a wish - we want to hear it.">
        <source></source>
        <translation>私たちはお客様の体験を大切にし、すべてのメッセージに目を通しています。アイデア、不満、要望など、Ombrinをより使いやすくするためのご意見をお聞かせください。</translation>
    </message>
    <message id="Your feedback">
        <source></source>
        <translation>フィードバック</translation>
    </message>
    <message id="Tell us in your own words - the more specific, the more it helps.">
        <source></source>
        <translation>ご自身の言葉でお聞かせください。具体的なほど助かります。</translation>
    </message>
    <message id="Send feedback">
        <source></source>
        <translation>フィードバックを送信</translation>
    </message>
    <message id="Your app version and device info are attached automatically - no personal data.">
        <source></source>
        <translation>アプリのバージョンとデバイス情報は自動的に添付されます。個人データは含まれません。</translation>
    </message>
    <message id="Thanks - we got it">
        <source></source>
        <translation>ありがとうございます。受け付けました</translation>
    </message>
    <message id="We read every message. Your feedback shapes what we build next.">
        <source></source>
        <translation>すべてのメッセージを読んでいます。いただいたご意見は今後の開発に活かされます。</translation>
    </message>
    <message id="What went wrong?">
        <source></source>
        <translation>何が起きましたか？</translation>
    </message>
    <message id="Pick what best describes it — or choose “Something else” and tell us in your own words.">
        <source></source>
        <translation>最も近いものを選ぶか、「その他」を選んでご自身の言葉でお聞かせください。</translation>
    </message>
    <message id="Details (optional)">
        <source></source>
        <translation>詳細（任意）</translation>
    </message>
    <message id="Describe what happened — and the steps to reproduce it, if you can.">
        <source></source>
        <translation>何が起きたか、可能であれば再現手順もお書きください。</translation>
    </message>
    <message id="Send report">
        <source></source>
        <translation>レポートを送信</translation>
    </message>
    <message id="Your app version and device info are attached automatically to help us debug — no personal data.">
        <source></source>
        <translation>デバッグのため、アプリのバージョンとデバイス情報が自動的に添付されます。個人データは含まれません。</translation>
    </message>
    <message id="Thanks — we got it">
        <source></source>
        <translation>ありがとうございます。受け付けました</translation>
    </message>
    <message id="We read every report. If we need more detail, we'll reach out.">
        <source></source>
        <translation>すべてのレポートを読んでいます。詳細が必要な場合はご連絡します。</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>詳細</translation>
    </message>
    <message id="Smaller files, good for voice memos">
        <source></source>
        <translation>ファイルが小さく、ボイスメモに最適</translation>
    </message>
    <message id="Balanced quality &amp; size (recommended)">
        <source></source>
        <translation>品質とサイズのバランス（推奨）</translation>
    </message>
    <message id="Best quality, larger files">
        <source></source>
        <translation>最高品質、ファイルは大きめ</translation>
    </message>
    <message id="Your data has been deleted. The app will restart fresh.">
        <source></source>
        <translation>データを削除しました。アプリは初期状態から再開します。</translation>
    </message>
    <message id="Your data has been deleted from this device. Our servers did not accept this device's session, so the deletion there could not be confirmed. The app will restart fresh.">
        <source></source>
        <translation>このデバイスからデータを削除しました。当社サーバーがこのデバイスのセッションを受け付けなかったため、サーバー上の削除は確認できませんでした。アプリは初期状態から再開します。</translation>
    </message>
    <message id="Your data has been deleted from this device. This device had no session with our servers, so nothing could be deleted there. The app will restart fresh.">
        <source></source>
        <translation>このデバイスからデータを削除しました。このデバイスには当社サーバーとのセッションがなかったため、サーバー上で削除するものはありませんでした。アプリは初期状態から再開します。</translation>
    </message>
    <message id="High">
        <source></source>
        <translation>高</translation>
    </message>
    <message id="Auto-detect">
        <source></source>
        <translation>自動検出</translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>標準</translation>
    </message>
    <message id="Ultra">
        <source></source>
        <translation>最高</translation>
    </message>
    <message id="Version %1 (%2)">
        <source></source>
        <translation>バージョン %1（%2）</translation>
    </message>
    <message id="Welcome">
        <source></source>
        <translation>ようこそ</translation>
    </message>
    <message id="Click to sign in or create account">
        <source></source>
        <translation>クリックしてサインインまたはアカウント作成</translation>
    </message>
    <message id="AI Result">
        <source></source>
        <translation>AIの結果</translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>テキスト</translation>
    </message>
    <message id="Plain text (.txt)">
        <source></source>
        <translation>プレーンテキスト（.txt）</translation>
    </message>
    <message id="PDF">
        <source></source>
        <translation>PDF</translation>
    </message>
    <message id="PDF document (.pdf)">
        <source></source>
        <translation>PDF書類（.pdf）</translation>
    </message>
    <message id="Word">
        <source></source>
        <translation>Word</translation>
    </message>
    <message id="Word document (.docx)">
        <source></source>
        <translation>Word文書（.docx）</translation>
    </message>
    <message id="Copy to clipboard">
        <source></source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message id="Share Audio">
        <source></source>
        <translation>音声を共有</translation>
    </message>
    <message id="Original recording (.m4a)">
        <source></source>
        <translation>元の録音（.m4a）</translation>
    </message>
    <message id="Quick Actions">
        <source></source>
        <translation>クイックアクション</translation>
    </message>
    <message id="Enter the 6-digit code we sent to %1. It's valid for 10 minutes.">
        <source></source>
        <translation>%1 に送信した6桁のコードを入力してください。有効期限は10分です。</translation>
    </message>
    <message id="New folder">
        <source></source>
        <translation>新規フォルダ</translation>
    </message>
    <message id="Folders">
        <source></source>
        <translation>フォルダ</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>検索</translation>
    </message>
    <message id="Clear search">
        <source></source>
        <translation>検索をクリア</translation>
    </message>
    <message id="Close search">
        <source></source>
        <translation>検索を閉じる</translation>
    </message>
    <message id="The recording, its transcript and its summary will be deleted. This can't be undone.">
        <source></source>
        <translation>録音とその文字起こし、要約が削除されます。この操作は取り消せません。</translation>
    </message>
    <message id="Couldn’t Save">
        <source></source>
        <translation>保存できませんでした</translation>
    </message>
    <message id="“%1” could not be saved: %2">
        <source></source>
        <translation>「%1」を保存できませんでした：%2</translation>
    </message>
    <message id="Couldn’t Open">
        <source></source>
        <translation>開けませんでした</translation>
    </message>
    <message id="No application could open “%1”.">
        <source></source>
        <translation>「%1」を開けるアプリケーションがありません。</translation>
    </message>
    <message id="This note is still being transcribed. AI tools can run once its transcript is ready.">
        <source></source>
        <translation>このノートはまだ文字起こし中です。文字起こしが完了するとAIツールを使えます。</translation>
    </message>
    <message id="The transcription of this note failed, so AI tools have no transcript to work on. Try Again first.">
        <source></source>
        <translation>このノートの文字起こしに失敗したため、AIツールで扱える文字起こしがありません。まず「再試行」をクリックしてください。</translation>
    </message>
    <message id="Back to AI Tools">
        <source></source>
        <translation>AIツールに戻る</translation>
    </message>
    <message id="AI">
        <source></source>
        <translation>AI</translation>
    </message>
    <message id="MICROPHONE LOST">
        <source></source>
        <translation>マイクが切断されました</translation>
    </message>
    <message id="READY">
        <source></source>
        <translation>準備完了</translation>
    </message>
    <message id="End the meeting?">
        <source></source>
        <translation>ミーティングを終了しますか？</translation>
    </message>
    <message id="Closing Ombrin ends the meeting in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Ombrin を閉じると進行中のミーティングが終了します。録音した内容を保存しますか、それとも破棄しますか？</translation>
    </message>
    <message id="Save and Close">
        <source></source>
        <translation>保存して閉じる</translation>
    </message>
    <message id="Your note is ready.">
        <source></source>
        <translation>ノートの準備ができました。</translation>
    </message>
    <message id="“%1” is ready.">
        <source></source>
        <translation>「%1」の準備ができました。</translation>
    </message>
    <message id="Transcript ready">
        <source></source>
        <translation>文字起こしの準備ができました</translation>
    </message>
    <message id="Quick Record">
        <source></source>
        <translation>クイック録音</translation>
    </message>
    <message id="Click to instantly start recording a voice note.">
        <source></source>
        <translation>クリックしてすぐにボイスメモの録音を開始します。</translation>
    </message>
    <message id="Latest note">
        <source></source>
        <translation>最新のノート</translation>
    </message>
    <message id="No notes yet.&#xA;Tap record to start!">
        <source></source>
        <translation>まだノートがありません。
録音をタップして始めましょう！</translation>
    </message>
    <message id="Click to">
        <source></source>
        <translation>クリックして</translation>
    </message>
    <message id="New Folder…">
        <source></source>
        <translation>新規フォルダ…</translation>
    </message>
    <message id="By continuing, you agree to our %1Terms of Use%2 and %3Privacy Policy%4.">
        <source></source>
        <translation>続行すると、%1利用規約%2および%3プライバシーポリシー%4に同意したものとみなされます。</translation>
    </message>
    <message id="Where did you&#xA;hear about Ombrin?">
        <source></source>
        <translation>Ombrinを
どこで知りましたか？</translation>
    </message>
    <message id="What will you&#xA;use Ombrin for?">
        <source></source>
        <translation>Ombrinを
何に使いますか？</translation>
    </message>
    <message id="Hit record.&#xA;Every word, captured.">
        <source></source>
        <translation>録音を押すだけ。
すべての言葉を記録。</translation>
    </message>
    <message id="The meeting ends.&#xA;The notes are done.">
        <source></source>
        <translation>会議が終わると、
ノートも完成。</translation>
    </message>
    <message id="Know the moment&#xA;your notes are ready.">
        <source></source>
        <translation>ノートができたら
すぐにお知らせ。</translation>
    </message>
    <message id="Ask AI: “What’s blocking the launch?”">
        <source></source>
        <translation>AIに質問：「ローンチを妨げているものは？」</translation>
    </message>
    <message id="Your settings couldn’t be read and were reset. The old file was kept beside it as “%1”.">
        <source></source>
        <translation>設定を読み込めなかったため、リセットしました。以前のファイルは同じ場所に「%1」として残してあります。</translation>
    </message>
    <message id="More tabs">
        <source></source>
        <translation>その他のタブ</translation>
    </message>
    <message id="Previous tabs">
        <source></source>
        <translation>前のタブ</translation>
    </message>
    <message id="Something went wrong. Please check your connection and try again.">
        <source></source>
        <translation>問題が発生しました。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message id="Please enter a valid email address.">
        <source></source>
        <translation>有効なメールアドレスを入力してください。</translation>
    </message>
    <message id="Please enter your first name.">
        <source></source>
        <translation>名を入力してください。</translation>
    </message>
    <message id="Password must be at least 8 characters.">
        <source></source>
        <translation>パスワードは8文字以上にしてください。</translation>
    </message>
    <message id="Please enter your password.">
        <source></source>
        <translation>パスワードを入力してください。</translation>
    </message>
    <message id="Email or password is incorrect.">
        <source></source>
        <translation>メールアドレスまたはパスワードが正しくありません。</translation>
    </message>
    <message id="Google sign-in didn't complete. Please try again.">
        <source></source>
        <translation>Googleでのサインインが完了しませんでした。もう一度お試しください。</translation>
    </message>
    <message id="Storage is unavailable — notes won’t be saved this session.">
        <source></source>
        <translation>ストレージを利用できません。このセッションではノートは保存されません。</translation>
    </message>
    <message id="Your notes database was written by a newer version of Ombrin and was left as it is. Open it with that version — notes won’t be saved this session.">
        <source></source>
        <translation>ノートのデータベースは新しいバージョンのOmbrinで書き込まれたため、そのままにしてあります。そのバージョンで開いてください。このセッションではノートは保存されません。</translation>
    </message>
    <message id="Cannot play while recording. Stop the recording first.">
        <source></source>
        <translation>録音中は再生できません。先に録音を停止してください。</translation>
    </message>
    <message id="Failed to prepare recorder.">
        <source></source>
        <translation>録音の準備ができませんでした。</translation>
    </message>
    <message id="Microphone access is off. Allow it in your desktop's sound or privacy settings to use live mode.">
        <source></source>
        <translation>マイクへのアクセスがオフになっています。ライブモードを使うには、デスクトップのサウンドまたはプライバシー設定で許可してください。</translation>
    </message>
    <message id="The live transcription connection could not be opened.">
        <source></source>
        <translation>ライブ文字起こしの接続を開けませんでした。</translation>
    </message>
    <message id="The live transcription connection was closed.">
        <source></source>
        <translation>ライブ文字起こしの接続が閉じられました。</translation>
    </message>
    <message id="You need to be signed in to use live mode.">
        <source></source>
        <translation>ライブモードを使うにはサインインが必要です。</translation>
    </message>
    <message id="The microphone could not be started.">
        <source></source>
        <translation>マイクを開始できませんでした。</translation>
    </message>
    <message id="Live transcription error">
        <source></source>
        <translation>ライブ文字起こしのエラー</translation>
    </message>
    <message id="The connection dropped and we couldn't recover the recording.">
        <source></source>
        <translation>接続が切れ、録音を復元できませんでした。</translation>
    </message>
    <message id="Microphone access is required. Please allow it in your desktop's sound or privacy settings.">
        <source></source>
        <translation>マイクへのアクセスが必要です。デスクトップのサウンドまたはプライバシー設定で許可してください。</translation>
    </message>
    <message id="The microphone was disconnected. What was recorded so far is kept — save it now, or reconnect a microphone and resume.">
        <source></source>
        <translation>マイクの接続が切れました。ここまでの録音は残っています。今すぐ保存するか、マイクを接続して再開してください。</translation>
    </message>
    <message id="No microphone is available yet. Reconnect one to resume, or save what was recorded.">
        <source></source>
        <translation>まだマイクが使用できません。再開するにはマイクを接続するか、録音済みの部分を保存してください。</translation>
    </message>
    <message id="No backend is configured.">
        <source></source>
        <translation>サーバーが設定されていません。</translation>
    </message>
    <message id="Transcription failed.">
        <source></source>
        <translation>文字起こしに失敗しました。</translation>
    </message>
    <message id="The request timed out.">
        <source></source>
        <translation>リクエストがタイムアウトしました。</translation>
    </message>
    <message id="The request was cancelled.">
        <source></source>
        <translation>リクエストはキャンセルされました。</translation>
    </message>
    <message id="No transcript in your language for this video.">
        <source></source>
        <translation>この動画には、あなたの言語の文字起こしがありません。</translation>
    </message>
    <message id="Invalid server URL">
        <source></source>
        <translation>サーバーのアドレスが無効です</translation>
    </message>
    <message id="Invalid server response">
        <source></source>
        <translation>サーバーの応答が無効です</translation>
    </message>
    <message id="Session expired. Please restart the app.">
        <source></source>
        <translation>セッションの有効期限が切れました。アプリを再起動してください。</translation>
    </message>
    <message id="Service temporarily unavailable. Please try again later.">
        <source></source>
        <translation>サービスは一時的に利用できません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="The import took too long. Please try again.">
        <source></source>
        <translation>読み込みに時間がかかりすぎました。もう一度お試しください。</translation>
    </message>
    <message id="The request could not be written: a number is not finite.">
        <source></source>
        <translation>リクエストを作成できませんでした：有限でない数値があります。</translation>
    </message>
    <message id="The server's reply is not a JSON object.">
        <source></source>
        <translation>サーバーの応答がJSONオブジェクトではありません。</translation>
    </message>
    <message id="No audio input device is available.">
        <source></source>
        <translation>使用できる音声入力がありません。</translation>
    </message>
    <message id="The file could not be read as audio.">
        <source></source>
        <translation>ファイルを音声として読み込めませんでした。</translation>
    </message>
    <message id="The file has no audio that can be played.">
        <source></source>
        <translation>ファイルに再生できる音声がありません。</translation>
    </message>
    <message id="The file's audio cannot be decoded.">
        <source></source>
        <translation>ファイルの音声をデコードできません。</translation>
    </message>
    <message id="The audio file could not be read to its end.">
        <source></source>
        <translation>音声ファイルを最後まで読み込めませんでした。</translation>
    </message>
    <message id="No audio output is available.">
        <source></source>
        <translation>使用できる音声出力がありません。</translation>
    </message>
    <message id="The file does not exist.">
        <source></source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message id="The file is not a readable audio file.">
        <source></source>
        <translation>ファイルは読み込める音声ファイルではありません。</translation>
    </message>
    <message id="The file holds no audio.">
        <source></source>
        <translation>ファイルに音声が含まれていません。</translation>
    </message>
    <message id="The file has no audio track.">
        <source></source>
        <translation>ファイルに音声トラックがありません。</translation>
    </message>
    <message id="The audio track cannot be decoded.">
        <source></source>
        <translation>音声トラックをデコードできません。</translation>
    </message>
    <message id="No decoder">
        <source></source>
        <translation>デコーダがありません</translation>
    </message>
    <message id="Decoder set-up failed">
        <source></source>
        <translation>デコーダの準備に失敗しました</translation>
    </message>
    <message id="The M4A writer could not be created">
        <source></source>
        <translation>M4Aファイルを作成できませんでした</translation>
    </message>
    <message id="No AAC encoder">
        <source></source>
        <translation>AACエンコーダがありません</translation>
    </message>
    <message id="Encoder set-up failed">
        <source></source>
        <translation>エンコーダの準備に失敗しました</translation>
    </message>
    <message id="The output file could not be written">
        <source></source>
        <translation>出力ファイルを書き込めませんでした</translation>
    </message>
    <message id="Out of memory">
        <source></source>
        <translation>メモリが不足しています</translation>
    </message>
    <message id="Resampler set-up failed">
        <source></source>
        <translation>リサンプラーの準備に失敗しました</translation>
    </message>
    <message id="Resampling failed">
        <source></source>
        <translation>リサンプリングに失敗しました</translation>
    </message>
    <message id="Encoding failed">
        <source></source>
        <translation>エンコードに失敗しました</translation>
    </message>
    <message id="Decoding failed">
        <source></source>
        <translation>デコードに失敗しました</translation>
    </message>
    <message id="Reading the file failed">
        <source></source>
        <translation>ファイルの読み込みに失敗しました</translation>
    </message>
    <message id="Google isn't configured.">
        <source></source>
        <translation>Googleが設定されていません。</translation>
    </message>
    <message id="Sign-in was cancelled or failed.">
        <source></source>
        <translation>サインインがキャンセルされたか、失敗しました。</translation>
    </message>
    <message id="Couldn't get calendar access.">
        <source></source>
        <translation>カレンダーにアクセスできませんでした。</translation>
    </message>
    <message id="Please reconnect your calendar.">
        <source></source>
        <translation>カレンダーを再接続してください。</translation>
    </message>
    <message id="Couldn't load your calendar.">
        <source></source>
        <translation>カレンダーを読み込めませんでした。</translation>
    </message>
    <message id="No transcript came back for this recording.">
        <source></source>
        <translation>この録音の文字起こしが返ってきませんでした。</translation>
    </message>
    <message id="The live transcription ended before anything was heard.">
        <source></source>
        <translation>何も聞き取れないうちにライブ文字起こしが終了しました。</translation>
    </message>
    <message id="Ombrin was closed before the meeting was transcribed.">
        <source></source>
        <translation>会議の文字起こしが終わる前にOmbrinが終了しました。</translation>
    </message>
    <message id="Please check the link and try again.">
        <source></source>
        <translation>リンクを確認して、もう一度お試しください。</translation>
    </message>
    <message id="Couldn't generate a summary. Please try again.">
        <source></source>
        <translation>要約を作成できませんでした。もう一度お試しください。</translation>
    </message>
    <message id="Couldn't generate a summary. Check your connection and try again.">
        <source></source>
        <translation>要約を作成できませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message id="The summary came back empty. Please try again.">
        <source></source>
        <translation>要約が空で返ってきました。もう一度お試しください。</translation>
    </message>
    <message id="This video has no audio track to transcribe.">
        <source></source>
        <translation>この動画には文字起こしできる音声トラックがありません。</translation>
    </message>
    <message id="Produced an empty audio file.">
        <source></source>
        <translation>作成された音声ファイルが空です。</translation>
    </message>
    <message id="Export failed.">
        <source></source>
        <translation>書き出しに失敗しました。</translation>
    </message>
    <message id="Transcription failed: an unknown error occurred.">
        <source></source>
        <translation>文字起こしに失敗しました：不明なエラーが発生しました。</translation>
    </message>
    <message id="This import took too long. Click to try again.">
        <source></source>
        <translation>この読み込みに時間がかかりすぎました。クリックしてもう一度お試しください。</translation>
    </message>
    <message id="Podcast transcription failed.">
        <source></source>
        <translation>ポッドキャストの文字起こしに失敗しました。</translation>
    </message>
    <message id="The audio file for this recording is missing, so it can't be transcribed again.">
        <source></source>
        <translation>この録音の音声ファイルが見つからないため、もう一度文字起こしすることはできません。</translation>
    </message>
    <message id="Processing stopped when Ombrin closed. Click Try Again to transcribe it.">
        <source></source>
        <translation>Ombrinが終了したため処理が止まりました。文字起こしするには［再試行］をクリックしてください。</translation>
    </message>
    <message id="This recording was cut short when Ombrin closed. Click Try Again to transcribe it.">
        <source></source>
        <translation>Ombrinが終了したため、この録音は途中で切れました。文字起こしするには［再試行］をクリックしてください。</translation>
    </message>
    <message id="The audio output could not be opened.">
        <source></source>
        <translation>音声出力を開けませんでした。</translation>
    </message>
    <message id="The connection closed before the server replied.">
        <source></source>
        <translation>サーバーが応答する前に接続が閉じられました。</translation>
    </message>
    <message id="The audio libraries do not match this program.">
        <source></source>
        <translation>オーディオライブラリがこのプログラムと合っていません。</translation>
    </message>
    <message id="The keyring is locked">
        <source></source>
        <translation>キーリングがロックされています</translation>
    </message>
    <message id="Transcription failed: %1">
        <source></source>
        <translation>文字起こしに失敗しました：%1</translation>
    </message>
    <message id="Server error (%1): %2">
        <source></source>
        <translation>サーバーエラー（%1）：%2</translation>
    </message>
    <message id="Failed to start recording: %1">
        <source></source>
        <translation>録音を開始できませんでした：%1</translation>
    </message>
    <message id="The audio file could not be opened. %1">
        <source></source>
        <translation>音声ファイルを開けませんでした。%1</translation>
    </message>
    <message id="Couldn't extract audio from the video. %1">
        <source></source>
        <translation>動画から音声を取り出せませんでした。%1</translation>
    </message>
    <message id="Couldn’t export Word file. %1">
        <source></source>
        <translation>Wordファイルを書き出せませんでした。%1</translation>
    </message>
    <message id="Your recording was %1 — the limit is %2.">
        <source></source>
        <translation>録音の長さは%1です。上限は%2です。</translation>
    </message>
    <message id="The extracted audio is too large (%1 MB). The limit is 25 MB — try a shorter clip.">
        <source></source>
        <translation>取り出した音声が大きすぎます（%1 MB）。上限は25 MBです。もっと短いクリップでお試しください。</translation>
    </message>
    <message id="The file “%1” couldn’t be opened because there is no such file.">
        <source></source>
        <translation>ファイル「%1」は存在しないため、開けませんでした。</translation>
    </message>
    <message id="“%1” couldn’t be copied because an item with the same name already exists.">
        <source></source>
        <translation>同じ名前の項目がすでにあるため、「%1」をコピーできませんでした。</translation>
    </message>
    <message id="“%1” couldn’t be copied: %2">
        <source></source>
        <translation>「%1」をコピーできませんでした：%2</translation>
    </message>
    <message id="The file “%1” couldn’t be opened: %2">
        <source></source>
        <translation>ファイル「%1」を開けませんでした：%2</translation>
    </message>
    <message id="The file “%1” couldn’t be read: %2">
        <source></source>
        <translation>ファイル「%1」を読み込めませんでした：%2</translation>
    </message>
    <message id="Could not write %1">
        <source></source>
        <translation>%1 を書き込めませんでした</translation>
    </message>
    <message id="The rewritten file could not replace the original (%1).">
        <source></source>
        <translation>書き直したファイルで元のファイルを置き換えられませんでした（%1）。</translation>
    </message>
    <message id="The audio libraries could not be loaded: %1">
        <source></source>
        <translation>オーディオライブラリを読み込めませんでした：%1</translation>
    </message>
    <message id="The audio output stopped (error %1).">
        <source></source>
        <translation>音声出力が停止しました（エラー %1）。</translation>
    </message>
    <message id="The audio input could not be opened (error %1).">
        <source></source>
        <translation>音声入力を開けませんでした（エラー %1）。</translation>
    </message>
    <message id="The file could not be opened as media (%1).">
        <source></source>
        <translation>ファイルをメディアとして開けませんでした（%1）。</translation>
    </message>
    <message id="The file could not be read as media (%1).">
        <source></source>
        <translation>ファイルをメディアとして読み込めませんでした（%1）。</translation>
    </message>
    <message id="The audio's sample rate (%1 Hz) is not one audio uses.">
        <source></source>
        <translation>音声のサンプルレート（%1 Hz）は使用できません。</translation>
    </message>
    <message id="The server's reply is not valid JSON (%1).">
        <source></source>
        <translation>サーバーの応答が有効なJSONではありません（%1）。</translation>
    </message>
    <message id="The microphone did not respond.">
        <source></source>
        <translation>マイクが応答しませんでした。</translation>
    </message>
    <message id="Couldn't open the web browser.">
        <source></source>
        <translation>Webブラウザを開けませんでした。</translation>
    </message>
    <message id="Couldn’t send your feedback. Please check your connection and try again.">
        <source></source>
        <translation>フィードバックを送信できませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message id="Couldn't send your report. Please check your connection and try again.">
        <source></source>
        <translation>レポートを送信できませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message id="Unknown error">
        <source></source>
        <translation>不明なエラー</translation>
    </message>
    <message id="Your data has been deleted from our servers, but the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>データはサーバーから削除されましたが、このデバイスのノートを削除できませんでした。ノートはまだ残っています。もう一度お試しください。</translation>
    </message>
    <message id="Our servers did not accept this device's session, so the deletion there could not be confirmed, and the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>サーバーがこのデバイスのセッションを受け付けなかったため、サーバー側の削除を確認できませんでした。また、このデバイスのノートを削除できませんでした。ノートはまだ残っています。もう一度お試しください。</translation>
    </message>
    <message id="This device had no session with our servers, so nothing could be deleted there, and the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>このデバイスにはサーバーのセッションがなかったため、サーバー側では何も削除できませんでした。また、このデバイスのノートを削除できませんでした。ノートはまだ残っています。もう一度お試しください。</translation>
    </message>
    <message id="Could not delete your data. Please check your internet connection and try again.&#xA;&#xA;(%1)">
        <source></source>
        <translation>データを削除できませんでした。インターネット接続を確認して、もう一度お試しください。

（%1）</translation>
    </message>
    <message id="Not synced yet">
        <source></source>
        <translation>まだ同期されていません</translation>
    </message>
    <message id="Synced %1">
        <source></source>
        <translation>同期済み：%1</translation>
    </message>
    <message id="Couldn’t create the text file.">
        <source></source>
        <translation>テキストファイルを作成できませんでした。</translation>
    </message>
    <message id="Couldn’t create the PDF.">
        <source></source>
        <translation>PDFを作成できませんでした。</translation>
    </message>
    <message id="%1 remaining (30 min limit)">
        <source></source>
        <translation>残り %1（上限30分）</translation>
    </message>
    <message id="This file has no audio to transcribe. It may be empty or not an audio file.">
        <source></source>
        <translation>このファイルには文字起こしできる音声がありません。空のファイルか、音声ファイルではない可能性があります。</translation>
    </message>
    <message id="No audio is coming from the microphone. What was recorded so far is kept — save it now, or wait for the microphone to respond.">
        <source></source>
        <translation>マイクから音声が届いていません。ここまでの録音は保持されます。今すぐ保存するか、マイクが応答するまでお待ちください。</translation>
    </message>
    <message id="NO AUDIO">
        <source></source>
        <translation>音声なし</translation>
    </message>
    <message id="End the recording?">
        <source></source>
        <translation>録音を終了しますか？</translation>
    </message>
    <message id="Closing Ombrin ends the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Ombrin を閉じると進行中の録音が終了します。録音した内容を保存しますか、それとも破棄しますか？</translation>
    </message>
    <message id="Small Size">
        <source></source>
        <translation>小サイズ</translation>
    </message>
    <message id="Medium Size">
        <source></source>
        <translation>中サイズ</translation>
    </message>
    <message id="Remove Widget">
        <source></source>
        <translation>ウィジェットを削除</translation>
    </message>
    <message id="Close Now">
        <source></source>
        <translation>今すぐ閉じる</translation>
    </message>
    <message id="Ombrin will close when the meeting is saved and the recording is transcribed.">
        <source></source>
        <translation>ミーティングが保存され、録音の文字起こしが終わると Ombrin は閉じます。</translation>
    </message>
    <message id="Ombrin will close when the meeting is saved.">
        <source></source>
        <translation>ミーティングが保存されると Ombrin は閉じます。</translation>
    </message>
    <message id="Ombrin will close when the recording is transcribed.">
        <source></source>
        <translation>録音の文字起こしが終わると Ombrin は閉じます。</translation>
    </message>
    <message id="End the meeting and the recording?">
        <source></source>
        <translation>ミーティングと録音を終了しますか？</translation>
    </message>
    <message id="Closing Ombrin ends the meeting and the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Ombrin を閉じると進行中のミーティングと録音が終了します。録音した内容を保存しますか、それとも破棄しますか？</translation>
    </message>
    <message id="Leaving this screen ends the meeting in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>この画面を離れると進行中のミーティングが終了します。録音した内容を保存しますか、それとも破棄しますか？</translation>
    </message>
    <message id="Leaving this screen ends the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>この画面を離れると進行中の録音が終了します。録音した内容を保存しますか、それとも破棄しますか？</translation>
    </message>
    <message id="Your notes database couldn’t be opened and was reset. The old database was kept beside it as “%1”.">
        <source></source>
        <translation>ノートのデータベースを開けなかったため、リセットしました。以前のデータベースは同じ場所に「%1」として残してあります。</translation>
    </message>
    <message id="Aprox &lt; 1 min">
        <source></source>
        <translation>約 1 分未満</translation>
    </message>
    <message id="Enjoy Summary">
        <source></source>
        <translation>要約を見る</translation>
    </message>
    <message id="a few minutes">
        <source></source>
        <translation>数分</translation>
    </message>
    <message id="View Note">
        <source></source>
        <translation>ノートを見る</translation>
    </message>
    <message id="Uploading...">
        <source></source>
        <translation>アップロード中…</translation>
    </message>
    <message id="Transcribing">
        <source></source>
        <translation>文字起こし中</translation>
    </message>
    <message id="Identifying Speakers">
        <source></source>
        <translation>話者を識別中</translation>
    </message>
    <message id="Choosing best template">
        <source></source>
        <translation>最適なテンプレートを選択中</translation>
    </message>
    <message id="Summarizing">
        <source></source>
        <translation>要約中</translation>
    </message>
    <message id="Finishing Up...">
        <source></source>
        <translation>仕上げ中…</translation>
    </message>
    <message id="Speaker">
        <source></source>
        <translation>話者</translation>
    </message>
    <message id="Speaker %1">
        <source></source>
        <translation>話者 %1</translation>
    </message>
    <message id="The server refused the connection.">
        <source></source>
        <translation>サーバーが接続を拒否しました。</translation>
    </message>
    <message id="A secure connection to the server could not be made.">
        <source></source>
        <translation>サーバーとの安全な接続を確立できませんでした。</translation>
    </message>
    <message id="The internet connection appears to be offline.">
        <source></source>
        <translation>インターネット接続がオフラインのようです。</translation>
    </message>
    <message id="The server “%1” could not be found. Check your internet connection.">
        <source></source>
        <translation>サーバー「%1」が見つかりませんでした。インターネット接続を確認してください。</translation>
    </message>
    <message id="Preparing audio…">
        <source></source>
        <translation>オーディオを準備中…</translation>
    </message>
    <message id="Nothing was recorded: no sound came from the microphone. Check that it is connected, switched on and not muted, then try again.">
        <source></source>
        <translation>何も録音されませんでした。マイクから音声が届いていません。マイクが接続され、電源が入っていて、ミュートになっていないことを確認してから、もう一度お試しください。</translation>
    </message>
    <message id="No microphone was found. Connect a microphone, or choose one as the input device in your desktop's sound settings, then try again.">
        <source></source>
        <translation>マイクが見つかりません。マイクを接続するか、デスクトップのサウンド設定で入力デバイスとして選択してから、もう一度お試しください。</translation>
    </message>
    <message id="Nothing was saved: the disk took none of the recording (it may be full). Free some space, then try again.">
        <source></source>
        <translation>何も保存されませんでした。ディスクに録音を書き込めませんでした（容量がいっぱいの可能性があります）。空き容量を増やしてから、もう一度お試しください。</translation>
    </message>
    <message id="The disk stopped taking the recording (it may be full). What was saved until then is kept — save it now.">
        <source></source>
        <translation>ディスクが録音を書き込めなくなりました（容量がいっぱいの可能性があります）。それまでに保存された分は残っています。今すぐ保存してください。</translation>
    </message>
    <message id="DISK ERROR">
        <source></source>
        <translation>ディスクエラー</translation>
    </message>
    <message id="The disk did not take a new recording (it may be full or read-only).">
        <source></source>
        <translation>ディスクに新しい録音を作成できませんでした（容量がいっぱいか、読み取り専用の可能性があります）。</translation>
    </message>
    <message id="Folder Name">
        <source></source>
        <translation>フォルダ名</translation>
    </message>
    <message id="NOT RECORDING">
        <source></source>
        <translation>録音していません</translation>
    </message>
    <message id="The audio of this recording was lost: it had not reached the disk when Ombrin closed.">
        <source></source>
        <translation>この録音の音声は失われました。Ombrinが終了したとき、まだディスクに書き込まれていませんでした。</translation>
    </message>
    <message id="The conversion was stopped.">
        <source></source>
        <translation>変換は中止されました。</translation>
    </message>
    <message id="The disk took none of the meeting's audio (it may be full), and nothing more is recorded. Done saves the transcript so far, without audio.">
        <source></source>
        <translation>ディスクに会議の音声をまったく書き込めませんでした（容量がいっぱいの可能性があります）。これ以上は録音されません。「完了」を押すと、ここまでの文字起こしを音声なしで保存します。</translation>
    </message>
    <message id="Transcription failed — the audio was lost">
        <source></source>
        <translation>文字起こしに失敗しました — 音声は失われました</translation>
    </message>
    <message id="Your recording is still being written to the disk. Keep Ombrin open until it is saved; transcription starts then.">
        <source></source>
        <translation>録音はまだディスクに書き込まれています。保存されるまでOmbrinを開いたままにしてください。保存後に文字起こしが始まります。</translation>
    </message>
    <message id="Ombrin is still finishing a recording on the disk. It will start as soon as the disk answers.">
        <source></source>
        <translation>Ombrin はまだ録音をディスクに書き込んでいます。ディスクが応答しだい起動します。</translation>
    </message>
    <message id="Ombrin is already open but does not answer yet. It will come forward as soon as it does.">
        <source></source>
        <translation>Ombrin はすでに開いていますが、まだ応答していません。応答しだい前面に表示されます。</translation>
    </message>
    <message id="Ombrin is still finishing a recording on the disk and could not start. Try again once the disk answers.">
        <source></source>
        <translation>Ombrin はまだ録音をディスクに書き込んでいるため、起動できませんでした。ディスクが応答してから、もう一度お試しください。</translation>
    </message>
    <message id="Ombrin is already open but did not answer. Try again in a moment.">
        <source></source>
        <translation>Ombrin はすでに開いていますが、応答しませんでした。少し待ってから、もう一度お試しください。</translation>
    </message>
    <message id="The copy was stopped.">
        <source></source>
        <translation>コピーは中止されました。</translation>
    </message>
    <message id="Ombrin will close when the recording is saved.">
        <source></source>
        <translation>録音が保存されると Ombrin は閉じます。</translation>
    </message>
    <message id="The file “%1” changed while it was being sent.">
        <source></source>
        <translation>ファイル「%1」が送信中に変更されました。</translation>
    </message>
    <message id="Still being written to the disk…">
        <source></source>
        <translation>まだディスクに書き込み中…</translation>
    </message>
    <message id="Ombrin is still closing. It will start as soon as it has closed.">
        <source></source>
        <translation>Ombrin はまだ終了処理中です。終了しだい起動します。</translation>
    </message>
    <message id="Ombrin is still closing and could not start. Try again in a moment.">
        <source></source>
        <translation>Ombrin はまだ終了処理中のため、起動できませんでした。少し待ってから、もう一度お試しください。</translation>
    </message>
    <message id="The audio after a damaged part of the file could not be read">
        <source></source>
        <translation>ファイルの破損した部分より後の音声を読み込めませんでした</translation>
    </message>
    <message id="The file holds data that may be audio, but none of it could be read.">
        <source></source>
        <translation>ファイルには音声の可能性があるデータが含まれていますが、どれも読み込めませんでした。</translation>
    </message>
</context>
</TS>
