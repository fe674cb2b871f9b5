<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="en">
<context>
    <name></name>
    <message id="Ombrin">
        <source></source>
        <translation>Ombrin</translation>
    </message>
    <message id="Anything with a voice becomes a note.">
        <source></source>
        <translation>有声音的一切，都能变成笔记。</translation>
    </message>
    <message id="Continue with email">
        <source></source>
        <translation>使用邮箱继续</translation>
    </message>
    <message id="Continue as guest">
        <source></source>
        <translation>以访客身份继续</translation>
    </message>
    <message id="Privacy Policy">
        <source></source>
        <translation>隐私政策</translation>
    </message>
    <message id="Change">
        <source></source>
        <translation>更改</translation>
    </message>
    <message id="What's your email?">
        <source></source>
        <translation>你的邮箱地址是？</translation>
    </message>
    <message id="We'll check if you already have an account or help you create one.">
        <source></source>
        <translation>我们会检查你是否已有账户，或帮你创建一个。</translation>
    </message>
    <message id="Email address">
        <source></source>
        <translation>邮箱地址</translation>
    </message>
    <message id="Enter your email">
        <source></source>
        <translation>输入你的邮箱</translation>
    </message>
    <message id="Welcome — let's set&#xA;up your account">
        <source></source>
        <translation>欢迎！我们来设置
你的账户</translation>
    </message>
    <message id="First name">
        <source></source>
        <translation>名字</translation>
    </message>
    <message id="Enter your first name">
        <source></source>
        <translation>输入你的名字</translation>
    </message>
    <message id="Password">
        <source></source>
        <translation>密码</translation>
    </message>
    <message id="We'll email you a 6-digit code to confirm this address.">
        <source></source>
        <translation>我们会向你发送一个 6 位验证码来确认此地址。</translation>
    </message>
    <message id="Confirm your email">
        <source></source>
        <translation>确认你的邮箱</translation>
    </message>
    <message id="Your 6-digit code">
        <source></source>
        <translation>你的 6 位验证码</translation>
    </message>
    <message id="Send a new code">
        <source></source>
        <translation>重新发送验证码</translation>
    </message>
    <message id="Your Ombrin account is ready.">
        <source></source>
        <translation>你的 Ombrin 账户已准备就绪。</translation>
    </message>
    <message id="You can manage your account anytime in Settings.">
        <source></source>
        <translation>你可以随时在设置中管理账户。</translation>
    </message>
    <message id="Welcome back, %1">
        <source></source>
        <translation>欢迎回来，%1</translation>
    </message>
    <message id="Welcome back">
        <source></source>
        <translation>欢迎回来</translation>
    </message>
    <message id="You're all set, %1">
        <source></source>
        <translation>一切就绪，%1</translation>
    </message>
    <message id="Continue with Google">
        <source></source>
        <translation>使用 Google 继续</translation>
    </message>
    <message id="Continue conversation">
        <source></source>
        <translation>继续对话</translation>
    </message>
    <message id="Send">
        <source></source>
        <translation>发送</translation>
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
        <translation>关闭</translation>
    </message>
    <message id="Clear conversation">
        <source></source>
        <translation>清除对话</translation>
    </message>
    <message id="Ask anything about this transcript…">
        <source></source>
        <translation>就此转录内容随便问…</translation>
    </message>
    <message id="Star the actions you use most and they'll show up here.">
        <source></source>
        <translation>为最常用的操作加星标，它们就会显示在这里。</translation>
    </message>
    <message id="More languages…">
        <source></source>
        <translation>更多语言…</translation>
    </message>
    <message id="Create your own AI tool">
        <source></source>
        <translation>创建你自己的 AI 工具</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>编辑</translation>
    </message>
    <message id="Remove from Favorites">
        <source></source>
        <translation>从收藏中移除</translation>
    </message>
    <message id="Add to Favorites">
        <source></source>
        <translation>添加到收藏</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>删除</translation>
    </message>
    <message id="Delete “%1”?">
        <source></source>
        <translation>删除“%1”？</translation>
    </message>
    <message id="This can't be undone.">
        <source></source>
        <translation>此操作无法撤销。</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>取消</translation>
    </message>
    <message id="Clear this conversation?">
        <source></source>
        <translation>清除此对话？</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>清除</translation>
    </message>
    <message id="More options">
        <source></source>
        <translation>更多选项</translation>
    </message>
    <message id="Templates">
        <source></source>
        <translation>模板</translation>
    </message>
    <message id="Tell the AI exactly what to do with the transcript…">
        <source></source>
        <translation>告诉 AI 要如何处理这份转录内容…</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>保存</translation>
    </message>
    <message id="Edit AI Tool">
        <source></source>
        <translation>编辑 AI 工具</translation>
    </message>
    <message id="New AI Tool">
        <source></source>
        <translation>新建 AI 工具</translation>
    </message>
    <message id="View Privacy Policy">
        <source></source>
        <translation>查看隐私政策</translation>
    </message>
    <message id="I Understand">
        <source></source>
        <translation>我已了解</translation>
    </message>
    <message id="How Ombrin Handles Your Audio">
        <source></source>
        <translation>Ombrin 如何处理你的音频</translation>
    </message>
    <message id="To transcribe your voice and power AI features, Ombrin sends your audio recordings and transcripts to OpenAI for processing. Ombrin never sends your name, email, or account details along with your audio — and creating an account is optional. OpenAI does not use this data to train its models and deletes it within 30 days. Your notes are stored on your device, and you can delete all your data anytime in Settings.">
        <source></source>
        <translation>为了转录你的语音并提供 AI 功能，Ombrin 会将你的录音和转录内容发送给 OpenAI 处理。Ombrin 绝不会随音频一起发送你的姓名、邮箱或账户信息，而且创建账户是可选的。OpenAI 不会使用这些数据训练其模型，并会在 30 天内删除。你的笔记保存在你的设备上，你可以随时在设置中删除所有数据。</translation>
    </message>
    <message id="Select a note">
        <source></source>
        <translation>选择一条笔记</translation>
    </message>
    <message id="Choose a note from the list, or record something new.">
        <source></source>
        <translation>从列表中选择一条笔记，或录制新内容。</translation>
    </message>
    <message id="Storage Problem">
        <source></source>
        <translation>存储问题</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>好</translation>
    </message>
    <message id="How's Ombrin working for you?">
        <source></source>
        <translation>Ombrin 用起来怎么样？</translation>
    </message>
    <message id="Loving it">
        <source></source>
        <translation>很喜欢</translation>
    </message>
    <message id="Could be better">
        <source></source>
        <translation>还可以更好</translation>
    </message>
    <message id="Record">
        <source></source>
        <translation>录音</translation>
    </message>
    <message id="Quick voice note">
        <source></source>
        <translation>快速语音笔记</translation>
    </message>
    <message id="Live meeting">
        <source></source>
        <translation>实时会议</translation>
    </message>
    <message id="Real-time transcript with speakers">
        <source></source>
        <translation>带说话人的实时转录</translation>
    </message>
    <message id="Import">
        <source></source>
        <translation>导入</translation>
    </message>
    <message id="Audio, video, podcasts &amp; links">
        <source></source>
        <translation>音频、视频、播客和链接</translation>
    </message>
    <message id="Home">
        <source></source>
        <translation>主页</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>设置</translation>
    </message>
    <message id="Answer length">
        <source></source>
        <translation>回答长度</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>复制</translation>
    </message>
    <message id="Share">
        <source></source>
        <translation>分享</translation>
    </message>
    <message id="Conversation">
        <source></source>
        <translation>对话</translation>
    </message>
    <message id="Thinking...">
        <source></source>
        <translation>正在思考...</translation>
    </message>
    <message id="How can I help you?">
        <source></source>
        <translation>有什么可以帮你？</translation>
    </message>
    <message id="Error">
        <source></source>
        <translation>错误</translation>
    </message>
    <message id="Something went wrong">
        <source></source>
        <translation>出了点问题</translation>
    </message>
    <message id="Clear conversation?">
        <source></source>
        <translation>清除对话？</translation>
    </message>
    <message id="This cannot be undone.">
        <source></source>
        <translation>此操作无法撤销。</translation>
    </message>
    <message id="Translate To">
        <source></source>
        <translation>翻译为</translation>
    </message>
    <message id="Auto-Detect Language">
        <source></source>
        <translation>自动检测语言</translation>
    </message>
    <message id="Preferred">
        <source></source>
        <translation>常用</translation>
    </message>
    <message id="All Languages">
        <source></source>
        <translation>所有语言</translation>
    </message>
    <message id="Add to Ombrin">
        <source></source>
        <translation>添加到 Ombrin</translation>
    </message>
    <message id="Coming soon">
        <source></source>
        <translation>即将推出</translation>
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
        <translation>编辑文件夹</translation>
    </message>
    <message id="Delete Folder">
        <source></source>
        <translation>删除文件夹</translation>
    </message>
    <message id="e.g. Work Meetings">
        <source></source>
        <translation>例如：工作会议</translation>
    </message>
    <message id="This video has no captions in your language. Choose one:">
        <source></source>
        <translation>此视频没有你所用语言的字幕。请选择一种：</translation>
    </message>
    <message id="This video doesn't have captions we can use. Try another video.">
        <source></source>
        <translation>此视频没有可用的字幕。请换一个视频试试。</translation>
    </message>
    <message id="Ombrin is busy right now. Please try again in a moment.">
        <source></source>
        <translation>Ombrin 当前繁忙，请稍后再试。</translation>
    </message>
    <message id="This is taking longer than expected. Check your connection and try again.">
        <source></source>
        <translation>耗时比预期更长。请检查网络连接后重试。</translation>
    </message>
    <message id="Couldn't reach Ombrin. Check your connection and try again.">
        <source></source>
        <translation>无法连接到 Ombrin。请检查网络连接后重试。</translation>
    </message>
    <message id="Move to Folder">
        <source></source>
        <translation>移到文件夹</translation>
    </message>
    <message id="All Notes">
        <source></source>
        <translation>所有笔记</translation>
    </message>
    <message id="New Folder">
        <source></source>
        <translation>新建文件夹</translation>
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
        <translation>正在转录…</translation>
    </message>
    <message id="Transcribing… about a minute">
        <source></source>
        <translation>正在转录…约需一分钟</translation>
    </message>
    <message id="Transcribing… a few minutes">
        <source></source>
        <translation>正在转录…需几分钟</translation>
    </message>
    <message id="Transcribing… this may take several minutes">
        <source></source>
        <translation>正在转录…可能需要几分钟</translation>
    </message>
    <message id="· Taking longer than usual…">
        <source></source>
        <translation>· 比平时更久…</translation>
    </message>
    <message id="· %1">
        <source></source>
        <translation>· %1</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>笔记</translation>
    </message>
    <message id="Search notes &amp; transcripts">
        <source></source>
        <translation>搜索笔记和转录内容</translation>
    </message>
    <message id="No recordings in this folder">
        <source></source>
        <translation>此文件夹中没有录音</translation>
    </message>
    <message id="Move recordings here, or record a new one.">
        <source></source>
        <translation>将录音移到这里，或录制一条新的。</translation>
    </message>
    <message id="No recordings yet">
        <source></source>
        <translation>还没有录音</translation>
    </message>
    <message id="Movies">
        <source></source>
        <translation>视频</translation>
    </message>
    <message id="Audio">
        <source></source>
        <translation>音频</translation>
    </message>
    <message id="Upload video">
        <source></source>
        <translation>上传视频</translation>
    </message>
    <message id="Upload audio">
        <source></source>
        <translation>上传音频</translation>
    </message>
    <message id="An unknown error occurred">
        <source></source>
        <translation>发生未知错误</translation>
    </message>
    <message id="Rename Note">
        <source></source>
        <translation>重命名笔记</translation>
    </message>
    <message id="Enter a new name for this note">
        <source></source>
        <translation>为此笔记输入新名称</translation>
    </message>
    <message id="Note title">
        <source></source>
        <translation>笔记标题</translation>
    </message>
    <message id="Delete Folder?">
        <source></source>
        <translation>删除文件夹？</translation>
    </message>
    <message id="Notes in this folder will be moved to All Notes.">
        <source></source>
        <translation>此文件夹中的笔记将移到“所有笔记”。</translation>
    </message>
    <message id="Rename">
        <source></source>
        <translation>重命名</translation>
    </message>
    <message id="Share as">
        <source></source>
        <translation>分享为</translation>
    </message>
    <message id="Copy Transcript">
        <source></source>
        <translation>复制转录内容</translation>
    </message>
    <message id="Reconnecting…">
        <source></source>
        <translation>正在重新连接…</translation>
    </message>
    <message id="The connection dropped, so we're saving your meeting from the recording. Hang tight — nothing is lost.">
        <source></source>
        <translation>连接已中断，我们正在根据录音保存你的会议。请稍候，内容不会丢失。</translation>
    </message>
    <message id="Discard">
        <source></source>
        <translation>放弃</translation>
    </message>
    <message id="Stop and save">
        <source></source>
        <translation>停止并保存</translation>
    </message>
    <message id="Listening…">
        <source></source>
        <translation>正在聆听…</translation>
    </message>
    <message id="Start talking — the transcript will appear here, with each speaker labeled.">
        <source></source>
        <translation>开始说话吧，转录内容会显示在这里，并标注每位说话人。</translation>
    </message>
    <message id="Couldn't start live transcription">
        <source></source>
        <translation>无法开始实时转录</translation>
    </message>
    <message id="Rename speaker">
        <source></source>
        <translation>重命名说话人</translation>
    </message>
    <message id="Name (e.g. Maya)">
        <source></source>
        <translation>名称（例如：Maya）</translation>
    </message>
    <message id="This name is used everywhere in this note.">
        <source></source>
        <translation>此名称将用于这条笔记的所有位置。</translation>
    </message>
    <message id="Meeting">
        <source></source>
        <translation>会议</translation>
    </message>
    <message id="Couldn't join the meeting">
        <source></source>
        <translation>无法加入会议</translation>
    </message>
    <message id="The transcript appears here once people start talking. Ombrin is visible in the participant list as “Ombrin Notetaker.”">
        <source></source>
        <translation>有人开始说话后，转录内容会显示在这里。Ombrin 在参会者列表中显示为“Ombrin Notetaker”。</translation>
    </message>
    <message id="Join">
        <source></source>
        <translation>加入</translation>
    </message>
    <message id="Connect Google Calendar">
        <source></source>
        <translation>连接 Google 日历</translation>
    </message>
    <message id="Join a meeting">
        <source></source>
        <translation>加入会议</translation>
    </message>
    <message id="FROM YOUR CALENDAR">
        <source></source>
        <translation>来自你的日历</translation>
    </message>
    <message id="Loading your meetings…">
        <source></source>
        <translation>正在加载你的会议…</translation>
    </message>
    <message id="No upcoming meetings with a video link in the next 7 days.">
        <source></source>
        <translation>未来 7 天内没有带视频链接的会议。</translation>
    </message>
    <message id="Disconnect calendar">
        <source></source>
        <translation>断开日历</translation>
    </message>
    <message id="OR PASTE A LINK">
        <source></source>
        <translation>或粘贴链接</translation>
    </message>
    <message id="Join meeting">
        <source></source>
        <translation>加入会议</translation>
    </message>
    <message id="Ombrin joins as “Ombrin Notetaker” — everyone in the meeting can see it's there.">
        <source></source>
        <translation>Ombrin 会以“Ombrin Notetaker”身份加入，会议中的每个人都能看到它。</translation>
    </message>
    <message id="Automatic">
        <source></source>
        <translation>自动</translation>
    </message>
    <message id="Detect any language (recommended)">
        <source></source>
        <translation>检测任意语言（推荐）</translation>
    </message>
    <message id="Meeting languages">
        <source></source>
        <translation>会议语言</translation>
    </message>
    <message id="Ombrin detects any language automatically — you don't need to know them in advance. Only if similar languages get mixed up (like Japanese and Chinese) does picking the ones you expect help keep them apart.">
        <source></source>
        <translation>Ombrin 会自动检测任何语言，无需提前指定。只有当相近的语言（如日语和中文）被混淆时，选择预期的语言才有助于区分它们。</translation>
    </message>
    <message id="OR PICK SPECIFIC LANGUAGES">
        <source></source>
        <translation>或选择特定语言</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>暂停</translation>
    </message>
    <message id="Play">
        <source></source>
        <translation>播放</translation>
    </message>
    <message id="Skip forward 15 seconds">
        <source></source>
        <translation>快进 15 秒</translation>
    </message>
    <message id="Skip back 15 seconds">
        <source></source>
        <translation>后退 15 秒</translation>
    </message>
    <message id="Regenerating…">
        <source></source>
        <translation>正在重新生成…</translation>
    </message>
    <message id="Generating summary…">
        <source></source>
        <translation>正在生成摘要…</translation>
    </message>
    <message id="Playback speed">
        <source></source>
        <translation>播放速度</translation>
    </message>
    <message id="Share or export">
        <source></source>
        <translation>分享或导出</translation>
    </message>
    <message id="Actions">
        <source></source>
        <translation>操作</translation>
    </message>
    <message id="Copy Summary">
        <source></source>
        <translation>复制摘要</translation>
    </message>
    <message id="Copy Translation">
        <source></source>
        <translation>复制译文</translation>
    </message>
    <message id="Delete Note">
        <source></source>
        <translation>删除笔记</translation>
    </message>
    <message id="Tools">
        <source></source>
        <translation>工具</translation>
    </message>
    <message id="It is safe to leave. We'll notify you when it's ready.">
        <source></source>
        <translation>你可以放心离开，完成后我们会通知你。</translation>
    </message>
    <message id="Transcription failed">
        <source></source>
        <translation>转录失败</translation>
    </message>
    <message id="Your audio is saved.">
        <source></source>
        <translation>你的音频已保存。</translation>
    </message>
    <message id="Try Again">
        <source></source>
        <translation>重试</translation>
    </message>
    <message id="Length">
        <source></source>
        <translation>长度</translation>
    </message>
    <message id="Regenerate">
        <source></source>
        <translation>重新生成</translation>
    </message>
    <message id="Preparing your summary…">
        <source></source>
        <translation>正在准备摘要…</translation>
    </message>
    <message id="No summary yet">
        <source></source>
        <translation>还没有摘要</translation>
    </message>
    <message id="Generate an AI summary of this note.">
        <source></source>
        <translation>为这条笔记生成 AI 摘要。</translation>
    </message>
    <message id="Generate Summary">
        <source></source>
        <translation>生成摘要</translation>
    </message>
    <message id="Translate">
        <source></source>
        <translation>翻译</translation>
    </message>
    <message id="Transcript">
        <source></source>
        <translation>转录内容</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>完成</translation>
    </message>
    <message id="Ask AI about this transcript…">
        <source></source>
        <translation>就此转录内容询问 AI…</translation>
    </message>
    <message id="Ask AI about this transcript">
        <source></source>
        <translation>就此转录内容询问 AI</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>继续</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>跳过</translation>
    </message>
    <message id="now">
        <source></source>
        <translation>现在</translation>
    </message>
    <message id="Your note is ready — “Launch Planning”">
        <source></source>
        <translation>你的笔记已就绪：“发布规划”</translation>
    </message>
    <message id="Enable notifications">
        <source></source>
        <translation>开启通知</translation>
    </message>
    <message id="Not now">
        <source></source>
        <translation>以后再说</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>系统</translation>
    </message>
    <message id="Languages">
        <source></source>
        <translation>语言</translation>
    </message>
    <message id="Get help">
        <source></source>
        <translation>获取帮助</translation>
    </message>
    <message id="Include your Device ID when contacting support — it helps us find your data without any personal info.">
        <source></source>
        <translation>联系支持时请附上你的设备 ID，这能帮助我们在不涉及个人信息的情况下找到你的数据。</translation>
    </message>
    <message id="Contact support">
        <source></source>
        <translation>联系支持</translation>
    </message>
    <message id="Device ID">
        <source></source>
        <translation>设备 ID</translation>
    </message>
    <message id="Legal">
        <source></source>
        <translation>法律信息</translation>
    </message>
    <message id="Terms of Service">
        <source></source>
        <translation>服务条款</translation>
    </message>
    <message id="Quality">
        <source></source>
        <translation>质量</translation>
    </message>
    <message id="Behavior">
        <source></source>
        <translation>行为</translation>
    </message>
    <message id="Haptic Feedback">
        <source></source>
        <translation>触感反馈</translation>
    </message>
    <message id="Vibrate on record start/stop">
        <source></source>
        <translation>开始/停止录音时振动</translation>
    </message>
    <message id="Delete Everything">
        <source></source>
        <translation>全部删除</translation>
    </message>
    <message id="Share Ombrin">
        <source></source>
        <translation>分享 Ombrin</translation>
    </message>
    <message id="Rate Ombrin">
        <source></source>
        <translation>评价 Ombrin</translation>
    </message>
    <message id="Preferences">
        <source></source>
        <translation>偏好设置</translation>
    </message>
    <message id="Theme">
        <source></source>
        <translation>主题</translation>
    </message>
    <message id="App Language">
        <source></source>
        <translation>应用语言</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>语言</translation>
    </message>
    <message id="Summary language">
        <source></source>
        <translation>摘要语言</translation>
    </message>
    <message id="Data">
        <source></source>
        <translation>数据</translation>
    </message>
    <message id="Recording">
        <source></source>
        <translation>录音</translation>
    </message>
    <message id="Storage">
        <source></source>
        <translation>存储</translation>
    </message>
    <message id="Support">
        <source></source>
        <translation>支持</translation>
    </message>
    <message id="Share feedback">
        <source></source>
        <translation>提供反馈</translation>
    </message>
    <message id="Report a bug">
        <source></source>
        <translation>报告问题</translation>
    </message>
    <message id="Help Center">
        <source></source>
        <translation>帮助中心</translation>
    </message>
    <message id="Account">
        <source></source>
        <translation>账户</translation>
    </message>
    <message id="Permanently removes all your notes, transcripts, and usage history from this device and our servers. This cannot be undone. Your Device ID for support requests is in Help Center.">
        <source></source>
        <translation>从此设备和我们的服务器上永久删除你的所有笔记、转录内容和使用记录。此操作无法撤销。用于支持请求的设备 ID 位于帮助中心。</translation>
    </message>
    <message id="Delete All My Data">
        <source></source>
        <translation>删除我的所有数据</translation>
    </message>
    <message id="Back up &amp; sync notes">
        <source></source>
        <translation>备份并同步笔记</translation>
    </message>
    <message id="Transcripts and summaries only — audio stays on this device">
        <source></source>
        <translation>仅限转录内容和摘要，音频保留在此设备上</translation>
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
        <translation>退出 Ombrin 登录？</translation>
    </message>
    <message id="Your notes stay on this device. This device continues as a guest.">
        <source></source>
        <translation>你的笔记会保留在此设备上。此设备将以访客身份继续使用。</translation>
    </message>
    <message id="Sign Out">
        <source></source>
        <translation>退出登录</translation>
    </message>
    <message id="Delete all your data?">
        <source></source>
        <translation>删除你的所有数据？</translation>
    </message>
    <message id="This will permanently delete:&#xA;&#xA;• All your notes and transcripts on this device&#xA;• Your anonymous account and usage history on our servers&#xA;&#xA;This cannot be undone.">
        <source></source>
        <translation>这将永久删除：

• 此设备上的所有笔记和转录内容
• 我们服务器上的匿名账户和使用记录

此操作无法撤销。</translation>
    </message>
    <message id="Data Deleted">
        <source></source>
        <translation>数据已删除</translation>
    </message>
    <message id="Could Not Delete">
        <source></source>
        <translation>无法删除</translation>
    </message>
    <message id="Link Copied">
        <source></source>
        <translation>链接已复制</translation>
    </message>
    <message id="The Ombrin web address is on the clipboard. Paste it anywhere to share it.">
        <source></source>
        <translation>Ombrin 的网址已复制到剪贴板，可粘贴到任意位置分享。</translation>
    </message>
    <message id="The language your AI summaries are written in. “Match recording” uses whatever language was spoken or imported — pick a specific language to always get summaries in it.">
        <source></source>
        <translation>AI 摘要所用的语言。“与录音一致”会使用所说或导入内容的语言；选择特定语言则始终以该语言生成摘要。</translation>
    </message>
    <message id="Sync Theme">
        <source></source>
        <translation>同步主题</translation>
    </message>
    <message id="Sync your theme across devices">
        <source></source>
        <translation>在各设备间同步主题</translation>
    </message>
    <message id="Dark Mode">
        <source></source>
        <translation>深色模式</translation>
    </message>
    <message id="Use a dark appearance for Ombrin">
        <source></source>
        <translation>Ombrin 使用深色外观</translation>
    </message>
    <message id="Search languages">
        <source></source>
        <translation>搜索语言</translation>
    </message>
    <message id="Share AI Result">
        <source></source>
        <translation>分享 AI 结果</translation>
    </message>
    <message id="Generating Word file…">
        <source></source>
        <translation>正在生成 Word 文件…</translation>
    </message>
    <message id="Export Failed">
        <source></source>
        <translation>导出失败</translation>
    </message>
    <message id="Save As…">
        <source></source>
        <translation>另存为…</translation>
    </message>
    <message id="Open With Default App">
        <source></source>
        <translation>用默认应用打开</translation>
    </message>
    <message id="%n messages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 条消息</numerusform>
        </translation>
    </message>
    <message id="%n notes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 条笔记</numerusform>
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
        <translation>改写</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>提问</translation>
    </message>
    <message id="Custom">
        <source></source>
        <translation>自定义</translation>
    </message>
    <message id="Click + to add instructions">
        <source></source>
        <translation>点击 + 添加指令</translation>
    </message>
    <message id="Professional">
        <source></source>
        <translation>专业</translation>
    </message>
    <message id="Polished and work-ready">
        <source></source>
        <translation>精炼，适合工作场合</translation>
    </message>
    <message id="Casual">
        <source></source>
        <translation>随意</translation>
    </message>
    <message id="Relaxed and conversational">
        <source></source>
        <translation>轻松、口语化</translation>
    </message>
    <message id="Concise">
        <source></source>
        <translation>简洁</translation>
    </message>
    <message id="Brief, no fluff">
        <source></source>
        <translation>简短，不啰嗦</translation>
    </message>
    <message id="Descriptive">
        <source></source>
        <translation>描述性</translation>
    </message>
    <message id="Rich and detailed">
        <source></source>
        <translation>丰富详尽</translation>
    </message>
    <message id="Technical">
        <source></source>
        <translation>技术</translation>
    </message>
    <message id="Precise and domain-accurate">
        <source></source>
        <translation>精确，符合专业领域</translation>
    </message>
    <message id="Formal email">
        <source></source>
        <translation>正式邮件</translation>
    </message>
    <message id="Email-ready and formal">
        <source></source>
        <translation>正式，可直接发送</translation>
    </message>
    <message id="Academic">
        <source></source>
        <translation>学术</translation>
    </message>
    <message id="Scholarly and structured">
        <source></source>
        <translation>严谨、有条理</translation>
    </message>
    <message id="Journal">
        <source></source>
        <translation>日记</translation>
    </message>
    <message id="Reflective, first-person">
        <source></source>
        <translation>反思式，第一人称</translation>
    </message>
    <message id="Social post">
        <source></source>
        <translation>社交帖子</translation>
    </message>
    <message id="Punchy and shareable">
        <source></source>
        <translation>有力，便于分享</translation>
    </message>
    <message id="Formal and precise">
        <source></source>
        <translation>正式而精确</translation>
    </message>
    <message id="Medical">
        <source></source>
        <translation>医疗</translation>
    </message>
    <message id="Clinical and precise">
        <source></source>
        <translation>临床式，精确</translation>
    </message>
    <message id="Quick summary">
        <source></source>
        <translation>快速摘要</translation>
    </message>
    <message id="A few tight sentences">
        <source></source>
        <translation>几句精炼的话</translation>
    </message>
    <message id="Detailed">
        <source></source>
        <translation>详细</translation>
    </message>
    <message id="Full breakdown by topic">
        <source></source>
        <translation>按主题完整梳理</translation>
    </message>
    <message id="Bullet points">
        <source></source>
        <translation>要点列表</translation>
    </message>
    <message id="Key points as a list">
        <source></source>
        <translation>以列表列出要点</translation>
    </message>
    <message id="Meeting minutes">
        <source></source>
        <translation>会议纪要</translation>
    </message>
    <message id="Ready-to-send follow-up">
        <source></source>
        <translation>可直接发送的跟进</translation>
    </message>
    <message id="Action items">
        <source></source>
        <translation>待办事项</translation>
    </message>
    <message id="Tasks and commitments">
        <source></source>
        <translation>任务和承诺</translation>
    </message>
    <message id="Rephrase">
        <source></source>
        <translation>换个说法</translation>
    </message>
    <message id="Same meaning, fresh wording">
        <source></source>
        <translation>意思不变，措辞一新</translation>
    </message>
    <message id="Add structure">
        <source></source>
        <translation>添加结构</translation>
    </message>
    <message id="Headings and sections">
        <source></source>
        <translation>标题和章节</translation>
    </message>
    <message id="Professional tone">
        <source></source>
        <translation>专业语气</translation>
    </message>
    <message id="Polished and formal">
        <source></source>
        <translation>精炼而正式</translation>
    </message>
    <message id="Fix grammar">
        <source></source>
        <translation>修正语法</translation>
    </message>
    <message id="Clean up errors only">
        <source></source>
        <translation>只修正错误</translation>
    </message>
    <message id="Simplify">
        <source></source>
        <translation>简化</translation>
    </message>
    <message id="Plainer, easier to read">
        <source></source>
        <translation>更通俗，更易读</translation>
    </message>
    <message id="e.g. Weekly Recap">
        <source></source>
        <translation>例如：每周回顾</translation>
    </message>
    <message id="NAME">
        <source></source>
        <translation>名称</translation>
    </message>
    <message id="What this tool does">
        <source></source>
        <translation>此工具的作用</translation>
    </message>
    <message id="DESCRIPTION (OPTIONAL)">
        <source></source>
        <translation>描述（可选）</translation>
    </message>
    <message id="ADD INSTRUCTIONS">
        <source></source>
        <translation>添加指令</translation>
    </message>
    <message id="WRITING STYLE (OPTIONAL)">
        <source></source>
        <translation>写作风格（可选）</translation>
    </message>
    <message id="Match recording">
        <source></source>
        <translation>与录音一致</translation>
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
        <translation>长</translation>
    </message>
    <message id="Longest">
        <source></source>
        <translation>最长</translation>
    </message>
    <message id="Capture live audio now">
        <source></source>
        <translation>立即录制现场音频</translation>
    </message>
    <message id="Live transcript with speakers">
        <source></source>
        <translation>带说话人的实时转录</translation>
    </message>
    <message id="Voice memos, meetings, m4a, mp3…">
        <source></source>
        <translation>语音备忘录、会议、m4a、mp3…</translation>
    </message>
    <message id="We'll pull the audio track out">
        <source></source>
        <translation>我们会提取其中的音轨</translation>
    </message>
    <message id="Import podcast">
        <source></source>
        <translation>导入播客</translation>
    </message>
    <message id="Search any show &amp; episode">
        <source></source>
        <translation>搜索任意节目和单集</translation>
    </message>
    <message id="Video link">
        <source></source>
        <translation>视频链接</translation>
    </message>
    <message id="Paste a URL, get the transcript">
        <source></source>
        <translation>粘贴网址，获取转录</translation>
    </message>
    <message id="ICON">
        <source></source>
        <translation>图标</translation>
    </message>
    <message id="COLOR">
        <source></source>
        <translation>颜色</translation>
    </message>
    <message id="Import from Video">
        <source></source>
        <translation>从视频导入</translation>
    </message>
    <message id="Import from Podcast">
        <source></source>
        <translation>从播客导入</translation>
    </message>
    <message id="Paste a video link. We'll pull its captions and turn them into a note — the video needs to have captions.">
        <source></source>
        <translation>粘贴视频链接。我们会提取其字幕并生成笔记——视频需要带有字幕。</translation>
    </message>
    <message id="Paste an Apple Podcasts episode link or an RSS feed URL. We'll transcribe it in the background — the note appears now and fills in when it's ready.">
        <source></source>
        <translation>粘贴 Apple Podcasts 单集链接或 RSS 订阅网址。我们会在后台转录——笔记会立即出现，完成后自动填充内容。</translation>
    </message>
    <message id="VIDEO LINK">
        <source></source>
        <translation>视频链接</translation>
    </message>
    <message id="PODCAST URL">
        <source></source>
        <translation>播客网址</translation>
    </message>
    <message id="Too many imports right now. Please try again in a moment.">
        <source></source>
        <translation>当前导入过多，请稍后再试。</translation>
    </message>
    <message id="We couldn't find that video. Check the link and try again.">
        <source></source>
        <translation>找不到该视频。请检查链接后重试。</translation>
    </message>
    <message id="Something went wrong. Please try again in a moment.">
        <source></source>
        <translation>出了点问题，请稍后再试。</translation>
    </message>
    <message id="Importing…">
        <source></source>
        <translation>正在导入…</translation>
    </message>
    <message id="Submitting…">
        <source></source>
        <translation>正在提交…</translation>
    </message>
    <message id="Edit title">
        <source></source>
        <translation>编辑标题</translation>
    </message>
    <message id="Move">
        <source></source>
        <translation>移动</translation>
    </message>
    <message id="More">
        <source></source>
        <translation>更多</translation>
    </message>
    <message id="Transcription failed — click to retry">
        <source></source>
        <translation>转录失败——点击重试</translation>
    </message>
    <message id="Click the record button, or import audio or video above.">
        <source></source>
        <translation>点击录音按钮，或从上方导入音频或视频。</translation>
    </message>
    <message id="RECOVERING">
        <source></source>
        <translation>正在恢复</translation>
    </message>
    <message id="CONNECTING">
        <source></source>
        <translation>正在连接</translation>
    </message>
    <message id="PAUSED">
        <source></source>
        <translation>已暂停</translation>
    </message>
    <message id="RECORDING">
        <source></source>
        <translation>录音中</translation>
    </message>
    <message id="Saving…">
        <source></source>
        <translation>正在保存…</translation>
    </message>
    <message id="Joining the meeting…">
        <source></source>
        <translation>正在加入会议…</translation>
    </message>
    <message id="Waiting to be let in…">
        <source></source>
        <translation>正在等待准许进入…</translation>
    </message>
    <message id="In the meeting — taking notes">
        <source></source>
        <translation>会议中——正在记录</translation>
    </message>
    <message id="Meeting ended">
        <source></source>
        <translation>会议已结束</translation>
    </message>
    <message id="Couldn't join">
        <source></source>
        <translation>无法加入</translation>
    </message>
    <message id="Save &amp; close">
        <source></source>
        <translation>保存并关闭</translation>
    </message>
    <message id="Leave &amp; save">
        <source></source>
        <translation>离开并保存</translation>
    </message>
    <message id="See your upcoming meetings here and join with one click.">
        <source></source>
        <translation>在这里查看即将开始的会议，一键加入。</translation>
    </message>
    <message id="AI Chat">
        <source></source>
        <translation>AI 对话</translation>
    </message>
    <message id="Paragraph">
        <source></source>
        <translation>段落</translation>
    </message>
    <message id="Bullets">
        <source></source>
        <translation>要点</translation>
    </message>
    <message id="Quick sync — where are we on the launch?">
        <source></source>
        <translation>快速同步一下——发布进展如何？</translation>
    </message>
    <message id="Design's done. Shipping the build tonight.">
        <source></source>
        <translation>设计已完成，今晚发布构建版本。</translation>
    </message>
    <message id="I'll take the release notes.">
        <source></source>
        <translation>发布说明我来写。</translation>
    </message>
    <message id="Launch Planning — Sprint 12">
        <source></source>
        <translation>发布规划——第 12 个冲刺</translation>
    </message>
    <message id="confirm launch date with the team">
        <source></source>
        <translation>与团队确认发布日期</translation>
    </message>
    <message id="ship tonight's build to TestFlight">
        <source></source>
        <translation>将今晚的构建版本发布到 TestFlight</translation>
    </message>
    <message id="draft release notes by Friday">
        <source></source>
        <translation>周五前起草发布说明</translation>
    </message>
    <message id="book the launch retro for Tuesday">
        <source></source>
        <translation>预约周二的发布复盘会</translation>
    </message>
    <message id="share the pricing update with sales">
        <source></source>
        <translation>与销售团队分享价格更新</translation>
    </message>
    <message id="Summary, action items, and a chat-able transcript — from recordings, podcasts, files, or links. In 70+ languages.">
        <source></source>
        <translation>摘要、待办事项和可对话的转录内容——来自录音、播客、文件或链接。支持 70 多种语言。</translation>
    </message>
    <message id="App Store search">
        <source></source>
        <translation>应用商店搜索</translation>
    </message>
    <message id="Friend or colleague">
        <source></source>
        <translation>朋友或同事</translation>
    </message>
    <message id="Google / web search">
        <source></source>
        <translation>Google / 网络搜索</translation>
    </message>
    <message id="Podcast or newsletter">
        <source></source>
        <translation>播客或新闻通讯</translation>
    </message>
    <message id="Somewhere else">
        <source></source>
        <translation>其他地方</translation>
    </message>
    <message id="Meetings &amp; work">
        <source></source>
        <translation>会议与工作</translation>
    </message>
    <message id="Lectures &amp; study">
        <source></source>
        <translation>讲座与学习</translation>
    </message>
    <message id="Interviews">
        <source></source>
        <translation>访谈</translation>
    </message>
    <message id="Podcasts">
        <source></source>
        <translation>播客</translation>
    </message>
    <message id="Ideas &amp; voice memos">
        <source></source>
        <translation>灵感与语音备忘</translation>
    </message>
    <message id="Content creation">
        <source></source>
        <translation>内容创作</translation>
    </message>
    <message id="Journaling &amp; personal">
        <source></source>
        <translation>日记与个人</translation>
    </message>
    <message id="Something else">
        <source></source>
        <translation>其他</translation>
    </message>
    <message id="This helps us make Ombrin better for you.">
        <source></source>
        <translation>这能帮助我们为你改进 Ombrin。</translation>
    </message>
    <message id="Transcription keeps working after you leave the app. One quiet ping when your note is done — no marketing, ever.">
        <source></source>
        <translation>离开应用后转录仍会继续。笔记完成时只会安静地提醒一次——绝不推送营销内容。</translation>
    </message>
    <message id="Sign in">
        <source></source>
        <translation>登录</translation>
    </message>
    <message id="Waiting for the browser…">
        <source></source>
        <translation>正在等待浏览器…</translation>
    </message>
    <message id="You're signed in. You can close this tab and return to Ombrin.">
        <source></source>
        <translation>你已登录。可以关闭此标签页并返回 Ombrin。</translation>
    </message>
    <message id="This sign-in link doesn't belong to a running sign-in.">
        <source></source>
        <translation>此登录链接不属于正在进行的登录。</translation>
    </message>
    <message id="It is safe to leave. We'll notify you when processing is complete (%1).">
        <source></source>
        <translation>你可以放心离开，处理完成后我们会通知你（%1）。</translation>
    </message>
    <message id="Leave — keep processing in the background">
        <source></source>
        <translation>离开——在后台继续处理</translation>
    </message>
    <message id="All done!">
        <source></source>
        <translation>全部完成！</translation>
    </message>
    <message id="Your summary and transcript are ready!">
        <source></source>
        <translation>你的摘要和转录内容已就绪！</translation>
    </message>
    <message id="Listening — your transcript will appear here when you finish">
        <source></source>
        <translation>正在聆听——结束后转录内容将显示在这里</translation>
    </message>
    <message id="New Note">
        <source></source>
        <translation>新笔记</translation>
    </message>
    <message id="Paused">
        <source></source>
        <translation>已暂停</translation>
    </message>
    <message id="Click the mic to start recording">
        <source></source>
        <translation>点击麦克风开始录音</translation>
    </message>
    <message id="Resume">
        <source></source>
        <translation>继续</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>停止</translation>
    </message>
    <message id="Microphone lost">
        <source></source>
        <translation>麦克风已断开</translation>
    </message>
    <message id="Save Recording">
        <source></source>
        <translation>保存录音</translation>
    </message>
    <message id="Not Now">
        <source></source>
        <translation>以后再说</translation>
    </message>
    <message id="Recording stopped">
        <source></source>
        <translation>录音已停止</translation>
    </message>
    <message id="Recording reached the 30-minute limit and is now processing.">
        <source></source>
        <translation>录音已达到 30 分钟上限，正在处理。</translation>
    </message>
    <message id="Follow the system's language">
        <source></source>
        <translation>跟随系统语言</translation>
    </message>
    <message id="Choose the language Ombrin's screens appear in. This is separate from your system's language and from the transcription language.">
        <source></source>
        <translation>选择 Ombrin 界面显示的语言。它独立于系统语言和转录语言。</translation>
    </message>
    <message id="Help us make Ombrin better">
        <source></source>
        <translation>帮助我们改进 Ombrin</translation>
    </message>
    <message id="We take your experience seriously and read every message. Whatever would make Ombrin work better for you - an idea, a frustration, a wish - we want to hear it.">
        <source></source>
        <translation>我们重视你的体验，会阅读每一条消息。任何能让 Ombrin 更好用的想法、不满或愿望，我们都想听听。</translation>
    </message>
    <message id="Your feedback">
        <source></source>
        <translation>你的反馈</translation>
    </message>
    <message id="Tell us in your own words - the more specific, the more it helps.">
        <source></source>
        <translation>用你自己的话告诉我们——越具体越有帮助。</translation>
    </message>
    <message id="Send feedback">
        <source></source>
        <translation>发送反馈</translation>
    </message>
    <message id="Your app version and device info are attached automatically - no personal data.">
        <source></source>
        <translation>应用版本和设备信息会自动附上——不含个人数据。</translation>
    </message>
    <message id="Thanks - we got it">
        <source></source>
        <translation>谢谢，我们已收到</translation>
    </message>
    <message id="We read every message. Your feedback shapes what we build next.">
        <source></source>
        <translation>我们会阅读每一条消息。你的反馈将决定我们接下来做什么。</translation>
    </message>
    <message id="What went wrong?">
        <source></source>
        <translation>出了什么问题？</translation>
    </message>
    <message id="Pick what best describes it — or choose “Something else” and tell us in your own words.">
        <source></source>
        <translation>选择最贴切的描述，或选择“其他”并用你自己的话告诉我们。</translation>
    </message>
    <message id="Details (optional)">
        <source></source>
        <translation>详情（可选）</translation>
    </message>
    <message id="Describe what happened — and the steps to reproduce it, if you can.">
        <source></source>
        <translation>描述发生了什么，如果可以，请附上重现步骤。</translation>
    </message>
    <message id="Send report">
        <source></source>
        <translation>发送报告</translation>
    </message>
    <message id="Your app version and device info are attached automatically to help us debug — no personal data.">
        <source></source>
        <translation>应用版本和设备信息会自动附上，帮助我们排查问题——不含个人数据。</translation>
    </message>
    <message id="Thanks — we got it">
        <source></source>
        <translation>谢谢，我们已收到</translation>
    </message>
    <message id="We read every report. If we need more detail, we'll reach out.">
        <source></source>
        <translation>我们会阅读每一份报告。如需更多细节，我们会与你联系。</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>详情</translation>
    </message>
    <message id="Smaller files, good for voice memos">
        <source></source>
        <translation>文件较小，适合语音备忘</translation>
    </message>
    <message id="Balanced quality &amp; size (recommended)">
        <source></source>
        <translation>质量与大小均衡（推荐）</translation>
    </message>
    <message id="Best quality, larger files">
        <source></source>
        <translation>最佳质量，文件较大</translation>
    </message>
    <message id="Your data has been deleted. The app will restart fresh.">
        <source></source>
        <translation>你的数据已删除。应用将重新开始。</translation>
    </message>
    <message id="Your data has been deleted from this device. Our servers did not accept this device's session, so the deletion there could not be confirmed. The app will restart fresh.">
        <source></source>
        <translation>你的数据已从此设备删除。我们的服务器未接受此设备的会话，因此无法确认服务器上的删除。应用将重新开始。</translation>
    </message>
    <message id="Your data has been deleted from this device. This device had no session with our servers, so nothing could be deleted there. The app will restart fresh.">
        <source></source>
        <translation>你的数据已从此设备删除。此设备与我们的服务器没有会话，因此服务器上没有可删除的内容。应用将重新开始。</translation>
    </message>
    <message id="High">
        <source></source>
        <translation>高</translation>
    </message>
    <message id="Auto-detect">
        <source></source>
        <translation>自动检测</translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>标准</translation>
    </message>
    <message id="Ultra">
        <source></source>
        <translation>极高</translation>
    </message>
    <message id="Version %1 (%2)">
        <source></source>
        <translation>版本 %1（%2）</translation>
    </message>
    <message id="Welcome">
        <source></source>
        <translation>欢迎</translation>
    </message>
    <message id="Click to sign in or create account">
        <source></source>
        <translation>点击登录或创建账户</translation>
    </message>
    <message id="AI Result">
        <source></source>
        <translation>AI 结果</translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>文本</translation>
    </message>
    <message id="Plain text (.txt)">
        <source></source>
        <translation>纯文本（.txt）</translation>
    </message>
    <message id="PDF">
        <source></source>
        <translation>PDF</translation>
    </message>
    <message id="PDF document (.pdf)">
        <source></source>
        <translation>PDF 文档（.pdf）</translation>
    </message>
    <message id="Word">
        <source></source>
        <translation>Word</translation>
    </message>
    <message id="Word document (.docx)">
        <source></source>
        <translation>Word 文档（.docx）</translation>
    </message>
    <message id="Copy to clipboard">
        <source></source>
        <translation>复制到剪贴板</translation>
    </message>
    <message id="Share Audio">
        <source></source>
        <translation>分享音频</translation>
    </message>
    <message id="Original recording (.m4a)">
        <source></source>
        <translation>原始录音（.m4a）</translation>
    </message>
    <message id="Quick Actions">
        <source></source>
        <translation>快捷操作</translation>
    </message>
    <message id="Enter the 6-digit code we sent to %1. It's valid for 10 minutes.">
        <source></source>
        <translation>输入我们发送到 %1 的 6 位验证码，10 分钟内有效。</translation>
    </message>
    <message id="New folder">
        <source></source>
        <translation>新建文件夹</translation>
    </message>
    <message id="Folders">
        <source></source>
        <translation>文件夹</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>搜索</translation>
    </message>
    <message id="Clear search">
        <source></source>
        <translation>清除搜索</translation>
    </message>
    <message id="Close search">
        <source></source>
        <translation>关闭搜索</translation>
    </message>
    <message id="The recording, its transcript and its summary will be deleted. This can't be undone.">
        <source></source>
        <translation>录音及其转录内容和摘要将被删除。此操作无法撤销。</translation>
    </message>
    <message id="Couldn’t Save">
        <source></source>
        <translation>无法保存</translation>
    </message>
    <message id="“%1” could not be saved: %2">
        <source></source>
        <translation>无法保存“%1”：%2</translation>
    </message>
    <message id="Couldn’t Open">
        <source></source>
        <translation>无法打开</translation>
    </message>
    <message id="No application could open “%1”.">
        <source></source>
        <translation>没有应用程序能打开“%1”。</translation>
    </message>
    <message id="This note is still being transcribed. AI tools can run once its transcript is ready.">
        <source></source>
        <translation>这条笔记仍在转录中。转录完成后即可使用 AI 工具。</translation>
    </message>
    <message id="The transcription of this note failed, so AI tools have no transcript to work on. Try Again first.">
        <source></source>
        <translation>这条笔记转录失败，AI 工具没有可处理的转录内容。请先点击“重试”。</translation>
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
        <translation>麦克风已断开</translation>
    </message>
    <message id="READY">
        <source></source>
        <translation>就绪</translation>
    </message>
    <message id="End the meeting?">
        <source></source>
        <translation>结束会议？</translation>
    </message>
    <message id="Closing Ombrin ends the meeting in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>关闭 Ombrin 会结束正在进行的会议。保存已录制的内容，还是放弃？</translation>
    </message>
    <message id="Save and Close">
        <source></source>
        <translation>保存并关闭</translation>
    </message>
    <message id="Your note is ready.">
        <source></source>
        <translation>你的笔记已就绪。</translation>
    </message>
    <message id="“%1” is ready.">
        <source></source>
        <translation>“%1”已就绪。</translation>
    </message>
    <message id="Transcript ready">
        <source></source>
        <translation>转录内容已就绪</translation>
    </message>
    <message id="Quick Record">
        <source></source>
        <translation>快速录音</translation>
    </message>
    <message id="Click to instantly start recording a voice note.">
        <source></source>
        <translation>点击即可立即开始录制语音笔记。</translation>
    </message>
    <message id="Latest note">
        <source></source>
        <translation>最新笔记</translation>
    </message>
    <message id="No notes yet.&#xA;Tap record to start!">
        <source></source>
        <translation>还没有笔记。
轻点录音开始吧！</translation>
    </message>
    <message id="Click to">
        <source></source>
        <translation>点击</translation>
    </message>
    <message id="New Folder…">
        <source></source>
        <translation>新建文件夹…</translation>
    </message>
    <message id="By continuing, you agree to our %1Terms of Use%2 and %3Privacy Policy%4.">
        <source></source>
        <translation>继续即表示你同意我们的%1使用条款%2和%3隐私政策%4。</translation>
    </message>
    <message id="Where did you&#xA;hear about Ombrin?">
        <source></source>
        <translation>你是从哪里
知道 Ombrin 的？</translation>
    </message>
    <message id="What will you&#xA;use Ombrin for?">
        <source></source>
        <translation>你打算用 Ombrin
做什么？</translation>
    </message>
    <message id="Hit record.&#xA;Every word, captured.">
        <source></source>
        <translation>按下录音。
每个字都被记录。</translation>
    </message>
    <message id="The meeting ends.&#xA;The notes are done.">
        <source></source>
        <translation>会议结束，
笔记也完成了。</translation>
    </message>
    <message id="Know the moment&#xA;your notes are ready.">
        <source></source>
        <translation>笔记一就绪，
你就会知道。</translation>
    </message>
    <message id="Ask AI: “What’s blocking the launch?”">
        <source></source>
        <translation>询问 AI：“是什么阻碍了发布？”</translation>
    </message>
    <message id="Your settings couldn’t be read and were reset. The old file was kept beside it as “%1”.">
        <source></source>
        <translation>无法读取你的设置，已将其重置。旧文件保留在同一位置，名为“%1”。</translation>
    </message>
    <message id="More tabs">
        <source></source>
        <translation>更多标签页</translation>
    </message>
    <message id="Previous tabs">
        <source></source>
        <translation>前面的标签页</translation>
    </message>
    <message id="Something went wrong. Please check your connection and try again.">
        <source></source>
        <translation>出了点问题。请检查网络连接后重试。</translation>
    </message>
    <message id="Please enter a valid email address.">
        <source></source>
        <translation>请输入有效的邮箱地址。</translation>
    </message>
    <message id="Please enter your first name.">
        <source></source>
        <translation>请输入你的名字。</translation>
    </message>
    <message id="Password must be at least 8 characters.">
        <source></source>
        <translation>密码至少需要 8 个字符。</translation>
    </message>
    <message id="Please enter your password.">
        <source></source>
        <translation>请输入你的密码。</translation>
    </message>
    <message id="Email or password is incorrect.">
        <source></source>
        <translation>邮箱或密码不正确。</translation>
    </message>
    <message id="Google sign-in didn't complete. Please try again.">
        <source></source>
        <translation>Google 登录未完成。请重试。</translation>
    </message>
    <message id="Storage is unavailable — notes won’t be saved this session.">
        <source></source>
        <translation>存储不可用——本次会话中的笔记将不会保存。</translation>
    </message>
    <message id="Your notes database was written by a newer version of Ombrin and was left as it is. Open it with that version — notes won’t be saved this session.">
        <source></source>
        <translation>你的笔记数据库由更新版本的 Ombrin 写入，已保持原样。请用该版本打开——本次会话中的笔记将不会保存。</translation>
    </message>
    <message id="Cannot play while recording. Stop the recording first.">
        <source></source>
        <translation>录音时无法播放。请先停止录音。</translation>
    </message>
    <message id="Failed to prepare recorder.">
        <source></source>
        <translation>无法准备录音。</translation>
    </message>
    <message id="Microphone access is off. Allow it in your desktop's sound or privacy settings to use live mode.">
        <source></source>
        <translation>麦克风权限已关闭。请在桌面的声音或隐私设置中允许，以使用实时模式。</translation>
    </message>
    <message id="The live transcription connection could not be opened.">
        <source></source>
        <translation>无法打开实时转录连接。</translation>
    </message>
    <message id="The live transcription connection was closed.">
        <source></source>
        <translation>实时转录连接已关闭。</translation>
    </message>
    <message id="You need to be signed in to use live mode.">
        <source></source>
        <translation>你需要登录才能使用实时模式。</translation>
    </message>
    <message id="The microphone could not be started.">
        <source></source>
        <translation>无法启动麦克风。</translation>
    </message>
    <message id="Live transcription error">
        <source></source>
        <translation>实时转录出错</translation>
    </message>
    <message id="The connection dropped and we couldn't recover the recording.">
        <source></source>
        <translation>连接已断开，无法恢复录音。</translation>
    </message>
    <message id="Microphone access is required. Please allow it in your desktop's sound or privacy settings.">
        <source></source>
        <translation>需要麦克风权限。请在桌面的声音或隐私设置中允许。</translation>
    </message>
    <message id="The microphone was disconnected. What was recorded so far is kept — save it now, or reconnect a microphone and resume.">
        <source></source>
        <translation>麦克风已断开。已录制的内容会保留——现在保存，或重新连接麦克风后继续。</translation>
    </message>
    <message id="No microphone is available yet. Reconnect one to resume, or save what was recorded.">
        <source></source>
        <translation>暂时没有可用的麦克风。请连接一个麦克风后继续，或保存已录制的内容。</translation>
    </message>
    <message id="No backend is configured.">
        <source></source>
        <translation>尚未配置服务器。</translation>
    </message>
    <message id="Transcription failed.">
        <source></source>
        <translation>转录失败。</translation>
    </message>
    <message id="The request timed out.">
        <source></source>
        <translation>请求超时。</translation>
    </message>
    <message id="The request was cancelled.">
        <source></source>
        <translation>请求已取消。</translation>
    </message>
    <message id="No transcript in your language for this video.">
        <source></source>
        <translation>此视频没有你所用语言的转录。</translation>
    </message>
    <message id="Invalid server URL">
        <source></source>
        <translation>服务器地址无效</translation>
    </message>
    <message id="Invalid server response">
        <source></source>
        <translation>服务器响应无效</translation>
    </message>
    <message id="Session expired. Please restart the app.">
        <source></source>
        <translation>会话已过期。请重新启动应用。</translation>
    </message>
    <message id="Service temporarily unavailable. Please try again later.">
        <source></source>
        <translation>服务暂时不可用。请稍后重试。</translation>
    </message>
    <message id="The import took too long. Please try again.">
        <source></source>
        <translation>导入耗时过长。请重试。</translation>
    </message>
    <message id="The request could not be written: a number is not finite.">
        <source></source>
        <translation>无法写入请求：有一个数字不是有限值。</translation>
    </message>
    <message id="The server's reply is not a JSON object.">
        <source></source>
        <translation>服务器的回复不是 JSON 对象。</translation>
    </message>
    <message id="No audio input device is available.">
        <source></source>
        <translation>没有可用的音频输入设备。</translation>
    </message>
    <message id="The file could not be read as audio.">
        <source></source>
        <translation>无法将文件作为音频读取。</translation>
    </message>
    <message id="The file has no audio that can be played.">
        <source></source>
        <translation>文件中没有可播放的音频。</translation>
    </message>
    <message id="The file's audio cannot be decoded.">
        <source></source>
        <translation>无法解码文件的音频。</translation>
    </message>
    <message id="The audio file could not be read to its end.">
        <source></source>
        <translation>无法完整读取音频文件。</translation>
    </message>
    <message id="No audio output is available.">
        <source></source>
        <translation>没有可用的音频输出设备。</translation>
    </message>
    <message id="The file does not exist.">
        <source></source>
        <translation>文件不存在。</translation>
    </message>
    <message id="The file is not a readable audio file.">
        <source></source>
        <translation>该文件不是可读取的音频文件。</translation>
    </message>
    <message id="The file holds no audio.">
        <source></source>
        <translation>文件不含音频。</translation>
    </message>
    <message id="The file has no audio track.">
        <source></source>
        <translation>文件没有音轨。</translation>
    </message>
    <message id="The audio track cannot be decoded.">
        <source></source>
        <translation>无法解码音轨。</translation>
    </message>
    <message id="No decoder">
        <source></source>
        <translation>没有解码器</translation>
    </message>
    <message id="Decoder set-up failed">
        <source></source>
        <translation>解码器设置失败</translation>
    </message>
    <message id="The M4A writer could not be created">
        <source></source>
        <translation>无法创建 M4A 文件</translation>
    </message>
    <message id="No AAC encoder">
        <source></source>
        <translation>没有 AAC 编码器</translation>
    </message>
    <message id="Encoder set-up failed">
        <source></source>
        <translation>编码器设置失败</translation>
    </message>
    <message id="The output file could not be written">
        <source></source>
        <translation>无法写入输出文件</translation>
    </message>
    <message id="Out of memory">
        <source></source>
        <translation>内存不足</translation>
    </message>
    <message id="Resampler set-up failed">
        <source></source>
        <translation>重采样器设置失败</translation>
    </message>
    <message id="Resampling failed">
        <source></source>
        <translation>重采样失败</translation>
    </message>
    <message id="Encoding failed">
        <source></source>
        <translation>编码失败</translation>
    </message>
    <message id="Decoding failed">
        <source></source>
        <translation>解码失败</translation>
    </message>
    <message id="Reading the file failed">
        <source></source>
        <translation>读取文件失败</translation>
    </message>
    <message id="Google isn't configured.">
        <source></source>
        <translation>尚未配置 Google。</translation>
    </message>
    <message id="Sign-in was cancelled or failed.">
        <source></source>
        <translation>登录已取消或失败。</translation>
    </message>
    <message id="Couldn't get calendar access.">
        <source></source>
        <translation>无法访问日历。</translation>
    </message>
    <message id="Please reconnect your calendar.">
        <source></source>
        <translation>请重新连接你的日历。</translation>
    </message>
    <message id="Couldn't load your calendar.">
        <source></source>
        <translation>无法加载你的日历。</translation>
    </message>
    <message id="No transcript came back for this recording.">
        <source></source>
        <translation>这段录音没有返回任何转录。</translation>
    </message>
    <message id="The live transcription ended before anything was heard.">
        <source></source>
        <translation>实时转录在听到任何内容之前就结束了。</translation>
    </message>
    <message id="Ombrin was closed before the meeting was transcribed.">
        <source></source>
        <translation>会议转录完成前 Ombrin 已关闭。</translation>
    </message>
    <message id="Please check the link and try again.">
        <source></source>
        <translation>请检查链接后重试。</translation>
    </message>
    <message id="Couldn't generate a summary. Please try again.">
        <source></source>
        <translation>无法生成摘要。请重试。</translation>
    </message>
    <message id="Couldn't generate a summary. Check your connection and try again.">
        <source></source>
        <translation>无法生成摘要。请检查网络连接后重试。</translation>
    </message>
    <message id="The summary came back empty. Please try again.">
        <source></source>
        <translation>返回的摘要为空。请重试。</translation>
    </message>
    <message id="This video has no audio track to transcribe.">
        <source></source>
        <translation>此视频没有可转录的音轨。</translation>
    </message>
    <message id="Produced an empty audio file.">
        <source></source>
        <translation>生成的音频文件为空。</translation>
    </message>
    <message id="Export failed.">
        <source></source>
        <translation>导出失败。</translation>
    </message>
    <message id="Transcription failed: an unknown error occurred.">
        <source></source>
        <translation>转录失败：发生未知错误。</translation>
    </message>
    <message id="This import took too long. Click to try again.">
        <source></source>
        <translation>此次导入耗时过长。点击重试。</translation>
    </message>
    <message id="Podcast transcription failed.">
        <source></source>
        <translation>播客转录失败。</translation>
    </message>
    <message id="The audio file for this recording is missing, so it can't be transcribed again.">
        <source></source>
        <translation>这段录音的音频文件已丢失，因此无法重新转录。</translation>
    </message>
    <message id="Processing stopped when Ombrin closed. Click Try Again to transcribe it.">
        <source></source>
        <translation>Ombrin 关闭时处理已中断。点击“重试”进行转录。</translation>
    </message>
    <message id="This recording was cut short when Ombrin closed. Click Try Again to transcribe it.">
        <source></source>
        <translation>Ombrin 关闭时这段录音被中断。点击“重试”进行转录。</translation>
    </message>
    <message id="The audio output could not be opened.">
        <source></source>
        <translation>无法打开音频输出。</translation>
    </message>
    <message id="The connection closed before the server replied.">
        <source></source>
        <translation>服务器回复前连接已关闭。</translation>
    </message>
    <message id="The audio libraries do not match this program.">
        <source></source>
        <translation>音频库与本程序不匹配。</translation>
    </message>
    <message id="The keyring is locked">
        <source></source>
        <translation>密钥环已锁定</translation>
    </message>
    <message id="Transcription failed: %1">
        <source></source>
        <translation>转录失败：%1</translation>
    </message>
    <message id="Server error (%1): %2">
        <source></source>
        <translation>服务器错误（%1）：%2</translation>
    </message>
    <message id="Failed to start recording: %1">
        <source></source>
        <translation>无法开始录音：%1</translation>
    </message>
    <message id="The audio file could not be opened. %1">
        <source></source>
        <translation>无法打开音频文件。%1</translation>
    </message>
    <message id="Couldn't extract audio from the video. %1">
        <source></source>
        <translation>无法从视频中提取音频。%1</translation>
    </message>
    <message id="Couldn’t export Word file. %1">
        <source></source>
        <translation>无法导出 Word 文件。%1</translation>
    </message>
    <message id="Your recording was %1 — the limit is %2.">
        <source></source>
        <translation>你的录音时长为 %1——上限为 %2。</translation>
    </message>
    <message id="The extracted audio is too large (%1 MB). The limit is 25 MB — try a shorter clip.">
        <source></source>
        <translation>提取的音频过大（%1 MB）。上限为 25 MB——请尝试更短的片段。</translation>
    </message>
    <message id="The file “%1” couldn’t be opened because there is no such file.">
        <source></source>
        <translation>无法打开文件“%1”，因为该文件不存在。</translation>
    </message>
    <message id="“%1” couldn’t be copied because an item with the same name already exists.">
        <source></source>
        <translation>无法复制“%1”，因为已存在同名项目。</translation>
    </message>
    <message id="“%1” couldn’t be copied: %2">
        <source></source>
        <translation>无法复制“%1”：%2</translation>
    </message>
    <message id="The file “%1” couldn’t be opened: %2">
        <source></source>
        <translation>无法打开文件“%1”：%2</translation>
    </message>
    <message id="The file “%1” couldn’t be read: %2">
        <source></source>
        <translation>无法读取文件“%1”：%2</translation>
    </message>
    <message id="Could not write %1">
        <source></source>
        <translation>无法写入 %1</translation>
    </message>
    <message id="The rewritten file could not replace the original (%1).">
        <source></source>
        <translation>重写的文件无法替换原文件（%1）。</translation>
    </message>
    <message id="The audio libraries could not be loaded: %1">
        <source></source>
        <translation>无法加载音频库：%1</translation>
    </message>
    <message id="The audio output stopped (error %1).">
        <source></source>
        <translation>音频输出已停止（错误 %1）。</translation>
    </message>
    <message id="The audio input could not be opened (error %1).">
        <source></source>
        <translation>无法打开音频输入（错误 %1）。</translation>
    </message>
    <message id="The file could not be opened as media (%1).">
        <source></source>
        <translation>无法将文件作为媒体打开（%1）。</translation>
    </message>
    <message id="The file could not be read as media (%1).">
        <source></source>
        <translation>无法将文件作为媒体读取（%1）。</translation>
    </message>
    <message id="The audio's sample rate (%1 Hz) is not one audio uses.">
        <source></source>
        <translation>音频的采样率（%1 Hz）无法使用。</translation>
    </message>
    <message id="The server's reply is not valid JSON (%1).">
        <source></source>
        <translation>服务器的回复不是有效的 JSON（%1）。</translation>
    </message>
    <message id="The microphone did not respond.">
        <source></source>
        <translation>麦克风没有响应。</translation>
    </message>
    <message id="Couldn't open the web browser.">
        <source></source>
        <translation>无法打开网页浏览器。</translation>
    </message>
    <message id="Couldn’t send your feedback. Please check your connection and try again.">
        <source></source>
        <translation>无法发送你的反馈。请检查网络连接后重试。</translation>
    </message>
    <message id="Couldn't send your report. Please check your connection and try again.">
        <source></source>
        <translation>无法发送你的报告。请检查网络连接后重试。</translation>
    </message>
    <message id="Unknown error">
        <source></source>
        <translation>未知错误</translation>
    </message>
    <message id="Your data has been deleted from our servers, but the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>你的数据已从我们的服务器删除，但此设备上的笔记未能删除。它们仍在这里。请重试。</translation>
    </message>
    <message id="Our servers did not accept this device's session, so the deletion there could not be confirmed, and the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>我们的服务器未接受此设备的会话，因此无法确认服务器上的删除，此设备上的笔记也未能删除。它们仍在这里。请重试。</translation>
    </message>
    <message id="This device had no session with our servers, so nothing could be deleted there, and the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>此设备在我们的服务器上没有会话，因此服务器上没有删除任何内容，此设备上的笔记也未能删除。它们仍在这里。请重试。</translation>
    </message>
    <message id="Could not delete your data. Please check your internet connection and try again.&#xA;&#xA;(%1)">
        <source></source>
        <translation>无法删除你的数据。请检查网络连接后重试。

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
        <translation>无法创建文本文件。</translation>
    </message>
    <message id="Couldn’t create the PDF.">
        <source></source>
        <translation>无法创建 PDF。</translation>
    </message>
    <message id="%1 remaining (30 min limit)">
        <source></source>
        <translation>剩余 %1（上限 30 分钟）</translation>
    </message>
    <message id="This file has no audio to transcribe. It may be empty or not an audio file.">
        <source></source>
        <translation>此文件中没有可转写的音频。它可能是空文件，或者不是音频文件。</translation>
    </message>
    <message id="No audio is coming from the microphone. What was recorded so far is kept — save it now, or wait for the microphone to respond.">
        <source></source>
        <translation>麦克风没有传来任何音频。已录制的内容会保留——现在就保存，或等待麦克风恢复。</translation>
    </message>
    <message id="NO AUDIO">
        <source></source>
        <translation>无音频</translation>
    </message>
    <message id="End the recording?">
        <source></source>
        <translation>结束录音？</translation>
    </message>
    <message id="Closing Ombrin ends the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>关闭 Ombrin 会结束正在进行的录音。保存已录制的内容，还是放弃？</translation>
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
        <translation>移除小组件</translation>
    </message>
    <message id="Close Now">
        <source></source>
        <translation>立即关闭</translation>
    </message>
    <message id="Ombrin will close when the meeting is saved and the recording is transcribed.">
        <source></source>
        <translation>会议保存完毕、录音转写完成后，Ombrin 将关闭。</translation>
    </message>
    <message id="Ombrin will close when the meeting is saved.">
        <source></source>
        <translation>会议保存完毕后，Ombrin 将关闭。</translation>
    </message>
    <message id="Ombrin will close when the recording is transcribed.">
        <source></source>
        <translation>录音转写完成后，Ombrin 将关闭。</translation>
    </message>
    <message id="End the meeting and the recording?">
        <source></source>
        <translation>结束会议和录音？</translation>
    </message>
    <message id="Closing Ombrin ends the meeting and the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>关闭 Ombrin 会结束正在进行的会议和录音。保存已录制的内容，还是放弃？</translation>
    </message>
    <message id="Leaving this screen ends the meeting in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>离开此界面会结束正在进行的会议。保存已录制的内容，还是放弃？</translation>
    </message>
    <message id="Leaving this screen ends the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>离开此界面会结束正在进行的录音。保存已录制的内容，还是放弃？</translation>
    </message>
    <message id="Your notes database couldn’t be opened and was reset. The old database was kept beside it as “%1”.">
        <source></source>
        <translation>无法打开你的笔记数据库，已将其重置。旧数据库保留在同一位置，名为“%1”。</translation>
    </message>
    <message id="Aprox &lt; 1 min">
        <source></source>
        <translation>约 &lt; 1 分钟</translation>
    </message>
    <message id="Enjoy Summary">
        <source></source>
        <translation>查看摘要</translation>
    </message>
    <message id="a few minutes">
        <source></source>
        <translation>几分钟</translation>
    </message>
    <message id="View Note">
        <source></source>
        <translation>查看笔记</translation>
    </message>
    <message id="Uploading...">
        <source></source>
        <translation>正在上传…</translation>
    </message>
    <message id="Transcribing">
        <source></source>
        <translation>正在转写</translation>
    </message>
    <message id="Identifying Speakers">
        <source></source>
        <translation>识别说话人</translation>
    </message>
    <message id="Choosing best template">
        <source></source>
        <translation>选择最合适的模板</translation>
    </message>
    <message id="Summarizing">
        <source></source>
        <translation>正在生成摘要</translation>
    </message>
    <message id="Finishing Up...">
        <source></source>
        <translation>即将完成…</translation>
    </message>
    <message id="Speaker">
        <source></source>
        <translation>说话人</translation>
    </message>
    <message id="Speaker %1">
        <source></source>
        <translation>说话人 %1</translation>
    </message>
    <message id="The server refused the connection.">
        <source></source>
        <translation>服务器拒绝了连接。</translation>
    </message>
    <message id="A secure connection to the server could not be made.">
        <source></source>
        <translation>无法与服务器建立安全连接。</translation>
    </message>
    <message id="The internet connection appears to be offline.">
        <source></source>
        <translation>互联网连接似乎已断开。</translation>
    </message>
    <message id="The server “%1” could not be found. Check your internet connection.">
        <source></source>
        <translation>找不到服务器“%1”。请检查网络连接。</translation>
    </message>
    <message id="Preparing audio…">
        <source></source>
        <translation>正在准备音频…</translation>
    </message>
    <message id="Nothing was recorded: no sound came from the microphone. Check that it is connected, switched on and not muted, then try again.">
        <source></source>
        <translation>未录到任何内容：麦克风没有传来声音。请检查麦克风是否已连接、已打开且未静音，然后重试。</translation>
    </message>
    <message id="No microphone was found. Connect a microphone, or choose one as the input device in your desktop's sound settings, then try again.">
        <source></source>
        <translation>未找到麦克风。请连接麦克风，或在桌面的声音设置中将其选为输入设备，然后重试。</translation>
    </message>
    <message id="Nothing was saved: the disk took none of the recording (it may be full). Free some space, then try again.">
        <source></source>
        <translation>未保存任何内容：磁盘未能写入任何录音（可能已满）。请释放一些空间后重试。</translation>
    </message>
    <message id="The disk stopped taking the recording (it may be full). What was saved until then is kept — save it now.">
        <source></source>
        <translation>磁盘已无法继续写入录音（可能已满）。此前保存的内容仍然保留——请立即保存。</translation>
    </message>
    <message id="DISK ERROR">
        <source></source>
        <translation>磁盘错误</translation>
    </message>
    <message id="The disk did not take a new recording (it may be full or read-only).">
        <source></source>
        <translation>磁盘无法写入新的录音（可能已满或为只读）。</translation>
    </message>
    <message id="Folder Name">
        <source></source>
        <translation>文件夹名称</translation>
    </message>
    <message id="NOT RECORDING">
        <source></source>
        <translation>未在录音</translation>
    </message>
    <message id="The audio of this recording was lost: it had not reached the disk when Ombrin closed.">
        <source></source>
        <translation>此录音的音频已丢失：Ombrin 关闭时它还没有写入磁盘。</translation>
    </message>
    <message id="The conversion was stopped.">
        <source></source>
        <translation>转换已停止。</translation>
    </message>
    <message id="The disk took none of the meeting's audio (it may be full), and nothing more is recorded. Done saves the transcript so far, without audio.">
        <source></source>
        <translation>磁盘未能写入任何会议音频（可能已满），之后也不会再录音。点击“完成”将保存目前为止的转录内容，但不含音频。</translation>
    </message>
    <message id="Transcription failed — the audio was lost">
        <source></source>
        <translation>转录失败——音频已丢失</translation>
    </message>
    <message id="Your recording is still being written to the disk. Keep Ombrin open until it is saved; transcription starts then.">
        <source></source>
        <translation>你的录音仍在写入磁盘。请在保存完成前保持 Ombrin 打开；之后将开始转录。</translation>
    </message>
    <message id="Ombrin is still finishing a recording on the disk. It will start as soon as the disk answers.">
        <source></source>
        <translation>Ombrin 仍在将一段录音写入磁盘。磁盘一有响应，它就会启动。</translation>
    </message>
    <message id="Ombrin is already open but does not answer yet. It will come forward as soon as it does.">
        <source></source>
        <translation>Ombrin 已经打开，但尚未响应。它一响应就会显示在前面。</translation>
    </message>
    <message id="Ombrin is still finishing a recording on the disk and could not start. Try again once the disk answers.">
        <source></source>
        <translation>Ombrin 仍在将一段录音写入磁盘，因此无法启动。请在磁盘响应后重试。</translation>
    </message>
    <message id="Ombrin is already open but did not answer. Try again in a moment.">
        <source></source>
        <translation>Ombrin 已经打开，但没有响应。请稍后重试。</translation>
    </message>
    <message id="The copy was stopped.">
        <source></source>
        <translation>复制已停止。</translation>
    </message>
    <message id="Ombrin will close when the recording is saved.">
        <source></source>
        <translation>录音保存完毕后，Ombrin 将关闭。</translation>
    </message>
    <message id="The file “%1” changed while it was being sent.">
        <source></source>
        <translation>文件“%1”在发送过程中发生了更改。</translation>
    </message>
    <message id="Still being written to the disk…">
        <source></source>
        <translation>仍在写入磁盘…</translation>
    </message>
    <message id="Ombrin is still closing. It will start as soon as it has closed.">
        <source></source>
        <translation>Ombrin 仍在关闭。关闭完成后，它就会启动。</translation>
    </message>
    <message id="Ombrin is still closing and could not start. Try again in a moment.">
        <source></source>
        <translation>Ombrin 仍在关闭，无法启动。请稍后重试。</translation>
    </message>
    <message id="The audio after a damaged part of the file could not be read">
        <source></source>
        <translation>无法读取文件损坏部分之后的音频</translation>
    </message>
    <message id="The file holds data that may be audio, but none of it could be read.">
        <source></source>
        <translation>文件中有可能是音频的数据，但一点也无法读取。</translation>
    </message>
</context>
</TS>
