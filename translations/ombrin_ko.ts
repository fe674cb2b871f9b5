<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="Ombrin">
        <source></source>
        <translation>Ombrin</translation>
    </message>
    <message id="Anything with a voice becomes a note.">
        <source></source>
        <translation>목소리가 있는 모든 것이 노트가 됩니다.</translation>
    </message>
    <message id="Continue with email">
        <source></source>
        <translation>이메일로 계속</translation>
    </message>
    <message id="Continue as guest">
        <source></source>
        <translation>게스트로 계속</translation>
    </message>
    <message id="Privacy Policy">
        <source></source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message id="Change">
        <source></source>
        <translation>변경</translation>
    </message>
    <message id="What's your email?">
        <source></source>
        <translation>이메일 주소를 알려 주세요</translation>
    </message>
    <message id="We'll check if you already have an account or help you create one.">
        <source></source>
        <translation>이미 계정이 있는지 확인하거나 새 계정을 만들 수 있도록 도와드립니다.</translation>
    </message>
    <message id="Email address">
        <source></source>
        <translation>이메일 주소</translation>
    </message>
    <message id="Enter your email">
        <source></source>
        <translation>이메일 입력</translation>
    </message>
    <message id="Welcome — let's set&#xA;up your account">
        <source></source>
        <translation>환영합니다 — 계정을
설정해 볼까요</translation>
    </message>
    <message id="First name">
        <source></source>
        <translation>이름</translation>
    </message>
    <message id="Enter your first name">
        <source></source>
        <translation>이름 입력</translation>
    </message>
    <message id="Password">
        <source></source>
        <translation>비밀번호</translation>
    </message>
    <message id="We'll email you a 6-digit code to confirm this address.">
        <source></source>
        <translation>이 주소를 확인하기 위해 6자리 코드를 이메일로 보내 드립니다.</translation>
    </message>
    <message id="Confirm your email">
        <source></source>
        <translation>이메일 확인</translation>
    </message>
    <message id="Your 6-digit code">
        <source></source>
        <translation>6자리 코드</translation>
    </message>
    <message id="Send a new code">
        <source></source>
        <translation>새 코드 보내기</translation>
    </message>
    <message id="Your Ombrin account is ready.">
        <source></source>
        <translation>Ombrin 계정이 준비되었습니다.</translation>
    </message>
    <message id="You can manage your account anytime in Settings.">
        <source></source>
        <translation>계정은 언제든지 설정에서 관리할 수 있습니다.</translation>
    </message>
    <message id="Welcome back, %1">
        <source></source>
        <translation>다시 오신 것을 환영합니다, %1님</translation>
    </message>
    <message id="Welcome back">
        <source></source>
        <translation>다시 오신 것을 환영합니다</translation>
    </message>
    <message id="You're all set, %1">
        <source></source>
        <translation>모두 준비되었습니다, %1님</translation>
    </message>
    <message id="Continue with Google">
        <source></source>
        <translation>Google로 계속</translation>
    </message>
    <message id="Continue conversation">
        <source></source>
        <translation>대화 계속하기</translation>
    </message>
    <message id="Send">
        <source></source>
        <translation>보내기</translation>
    </message>
    <message id="New tool">
        <source></source>
        <translation>새 도구</translation>
    </message>
    <message id="AI Tools">
        <source></source>
        <translation>AI 도구</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>닫기</translation>
    </message>
    <message id="Clear conversation">
        <source></source>
        <translation>대화 지우기</translation>
    </message>
    <message id="Ask anything about this transcript…">
        <source></source>
        <translation>이 전사 내용에 대해 무엇이든 물어보세요…</translation>
    </message>
    <message id="Star the actions you use most and they'll show up here.">
        <source></source>
        <translation>자주 쓰는 작업에 별표를 하면 여기에 표시됩니다.</translation>
    </message>
    <message id="More languages…">
        <source></source>
        <translation>더 많은 언어…</translation>
    </message>
    <message id="Create your own AI tool">
        <source></source>
        <translation>나만의 AI 도구 만들기</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>편집</translation>
    </message>
    <message id="Remove from Favorites">
        <source></source>
        <translation>즐겨찾기에서 제거</translation>
    </message>
    <message id="Add to Favorites">
        <source></source>
        <translation>즐겨찾기에 추가</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>삭제</translation>
    </message>
    <message id="Delete “%1”?">
        <source></source>
        <translation>‘%1’을(를) 삭제할까요?</translation>
    </message>
    <message id="This can't be undone.">
        <source></source>
        <translation>이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>취소</translation>
    </message>
    <message id="Clear this conversation?">
        <source></source>
        <translation>이 대화를 지울까요?</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>지우기</translation>
    </message>
    <message id="More options">
        <source></source>
        <translation>추가 옵션</translation>
    </message>
    <message id="Templates">
        <source></source>
        <translation>템플릿</translation>
    </message>
    <message id="Tell the AI exactly what to do with the transcript…">
        <source></source>
        <translation>전사 내용으로 무엇을 할지 AI에게 구체적으로 알려 주세요…</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>저장</translation>
    </message>
    <message id="Edit AI Tool">
        <source></source>
        <translation>AI 도구 편집</translation>
    </message>
    <message id="New AI Tool">
        <source></source>
        <translation>새 AI 도구</translation>
    </message>
    <message id="View Privacy Policy">
        <source></source>
        <translation>개인정보 처리방침 보기</translation>
    </message>
    <message id="I Understand">
        <source></source>
        <translation>확인했습니다</translation>
    </message>
    <message id="How Ombrin Handles Your Audio">
        <source></source>
        <translation>Ombrin이 오디오를 처리하는 방식</translation>
    </message>
    <message id="To transcribe your voice and power AI features, Ombrin sends your audio recordings and transcripts to OpenAI for processing. Ombrin never sends your name, email, or account details along with your audio — and creating an account is optional. OpenAI does not use this data to train its models and deletes it within 30 days. Your notes are stored on your device, and you can delete all your data anytime in Settings.">
        <source></source>
        <translation>음성을 전사하고 AI 기능을 제공하기 위해 Ombrin은 녹음 파일과 전사 내용을 OpenAI로 보내 처리합니다. Ombrin은 오디오와 함께 이름, 이메일, 계정 정보를 절대 보내지 않으며, 계정 생성은 선택 사항입니다. OpenAI는 이 데이터를 모델 학습에 사용하지 않으며 30일 이내에 삭제합니다. 노트는 기기에 저장되며, 설정에서 언제든지 모든 데이터를 삭제할 수 있습니다.</translation>
    </message>
    <message id="Select a note">
        <source></source>
        <translation>노트 선택</translation>
    </message>
    <message id="Choose a note from the list, or record something new.">
        <source></source>
        <translation>목록에서 노트를 선택하거나 새로 녹음하세요.</translation>
    </message>
    <message id="Storage Problem">
        <source></source>
        <translation>저장소 문제</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>확인</translation>
    </message>
    <message id="How's Ombrin working for you?">
        <source></source>
        <translation>Ombrin 사용은 어떠세요?</translation>
    </message>
    <message id="Loving it">
        <source></source>
        <translation>아주 좋아요</translation>
    </message>
    <message id="Could be better">
        <source></source>
        <translation>아쉬워요</translation>
    </message>
    <message id="Record">
        <source></source>
        <translation>녹음</translation>
    </message>
    <message id="Quick voice note">
        <source></source>
        <translation>빠른 음성 메모</translation>
    </message>
    <message id="Live meeting">
        <source></source>
        <translation>실시간 회의</translation>
    </message>
    <message id="Real-time transcript with speakers">
        <source></source>
        <translation>화자가 구분된 실시간 전사</translation>
    </message>
    <message id="Import">
        <source></source>
        <translation>가져오기</translation>
    </message>
    <message id="Audio, video, podcasts &amp; links">
        <source></source>
        <translation>오디오, 비디오, 팟캐스트 및 링크</translation>
    </message>
    <message id="Home">
        <source></source>
        <translation>홈</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>설정</translation>
    </message>
    <message id="Answer length">
        <source></source>
        <translation>답변 길이</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>복사</translation>
    </message>
    <message id="Share">
        <source></source>
        <translation>공유</translation>
    </message>
    <message id="Conversation">
        <source></source>
        <translation>대화</translation>
    </message>
    <message id="Thinking...">
        <source></source>
        <translation>생각 중...</translation>
    </message>
    <message id="How can I help you?">
        <source></source>
        <translation>무엇을 도와드릴까요?</translation>
    </message>
    <message id="Error">
        <source></source>
        <translation>오류</translation>
    </message>
    <message id="Something went wrong">
        <source></source>
        <translation>문제가 발생했습니다</translation>
    </message>
    <message id="Clear conversation?">
        <source></source>
        <translation>대화를 지울까요?</translation>
    </message>
    <message id="This cannot be undone.">
        <source></source>
        <translation>이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message id="Translate To">
        <source></source>
        <translation>번역할 언어</translation>
    </message>
    <message id="Auto-Detect Language">
        <source></source>
        <translation>언어 자동 감지</translation>
    </message>
    <message id="Preferred">
        <source></source>
        <translation>자주 쓰는 언어</translation>
    </message>
    <message id="All Languages">
        <source></source>
        <translation>모든 언어</translation>
    </message>
    <message id="Add to Ombrin">
        <source></source>
        <translation>Ombrin에 추가</translation>
    </message>
    <message id="Coming soon">
        <source></source>
        <translation>출시 예정</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>오늘</translation>
    </message>
    <message id="Yesterday">
        <source></source>
        <translation>어제</translation>
    </message>
    <message id="All">
        <source></source>
        <translation>전체</translation>
    </message>
    <message id="Edit Folder">
        <source></source>
        <translation>폴더 편집</translation>
    </message>
    <message id="Delete Folder">
        <source></source>
        <translation>폴더 삭제</translation>
    </message>
    <message id="e.g. Work Meetings">
        <source></source>
        <translation>예: 업무 회의</translation>
    </message>
    <message id="This video has no captions in your language. Choose one:">
        <source></source>
        <translation>이 비디오에는 사용자 언어의 자막이 없습니다. 언어를 선택하세요:</translation>
    </message>
    <message id="This video doesn't have captions we can use. Try another video.">
        <source></source>
        <translation>이 비디오에는 사용할 수 있는 자막이 없습니다. 다른 비디오를 시도해 보세요.</translation>
    </message>
    <message id="Ombrin is busy right now. Please try again in a moment.">
        <source></source>
        <translation>지금은 Ombrin이 바쁩니다. 잠시 후 다시 시도해 주세요.</translation>
    </message>
    <message id="This is taking longer than expected. Check your connection and try again.">
        <source></source>
        <translation>예상보다 오래 걸리고 있습니다. 연결을 확인하고 다시 시도해 주세요.</translation>
    </message>
    <message id="Couldn't reach Ombrin. Check your connection and try again.">
        <source></source>
        <translation>Ombrin에 연결할 수 없습니다. 연결을 확인하고 다시 시도해 주세요.</translation>
    </message>
    <message id="Move to Folder">
        <source></source>
        <translation>폴더로 이동</translation>
    </message>
    <message id="All Notes">
        <source></source>
        <translation>모든 노트</translation>
    </message>
    <message id="New Folder">
        <source></source>
        <translation>새 폴더</translation>
    </message>
    <message id="%1 · %2">
        <source></source>
        <translation>%1 · %2</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>뒤로</translation>
    </message>
    <message id="Transcribing…">
        <source></source>
        <translation>전사 중…</translation>
    </message>
    <message id="Transcribing… about a minute">
        <source></source>
        <translation>전사 중… 약 1분</translation>
    </message>
    <message id="Transcribing… a few minutes">
        <source></source>
        <translation>전사 중… 몇 분</translation>
    </message>
    <message id="Transcribing… this may take several minutes">
        <source></source>
        <translation>전사 중… 몇 분 정도 걸릴 수 있습니다</translation>
    </message>
    <message id="· Taking longer than usual…">
        <source></source>
        <translation>· 평소보다 오래 걸리고 있습니다…</translation>
    </message>
    <message id="· %1">
        <source></source>
        <translation>· %1</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>노트</translation>
    </message>
    <message id="Search notes &amp; transcripts">
        <source></source>
        <translation>노트 및 전사 내용 검색</translation>
    </message>
    <message id="No recordings in this folder">
        <source></source>
        <translation>이 폴더에 녹음이 없습니다</translation>
    </message>
    <message id="Move recordings here, or record a new one.">
        <source></source>
        <translation>녹음을 여기로 옮기거나 새로 녹음하세요.</translation>
    </message>
    <message id="No recordings yet">
        <source></source>
        <translation>아직 녹음이 없습니다</translation>
    </message>
    <message id="Movies">
        <source></source>
        <translation>동영상</translation>
    </message>
    <message id="Audio">
        <source></source>
        <translation>오디오</translation>
    </message>
    <message id="Upload video">
        <source></source>
        <translation>비디오 업로드</translation>
    </message>
    <message id="Upload audio">
        <source></source>
        <translation>오디오 업로드</translation>
    </message>
    <message id="An unknown error occurred">
        <source></source>
        <translation>알 수 없는 오류가 발생했습니다</translation>
    </message>
    <message id="Rename Note">
        <source></source>
        <translation>노트 이름 변경</translation>
    </message>
    <message id="Enter a new name for this note">
        <source></source>
        <translation>이 노트의 새 이름을 입력하세요</translation>
    </message>
    <message id="Note title">
        <source></source>
        <translation>노트 제목</translation>
    </message>
    <message id="Delete Folder?">
        <source></source>
        <translation>폴더를 삭제할까요?</translation>
    </message>
    <message id="Notes in this folder will be moved to All Notes.">
        <source></source>
        <translation>이 폴더의 노트는 ‘모든 노트’로 이동됩니다.</translation>
    </message>
    <message id="Rename">
        <source></source>
        <translation>이름 변경</translation>
    </message>
    <message id="Share as">
        <source></source>
        <translation>공유 형식</translation>
    </message>
    <message id="Copy Transcript">
        <source></source>
        <translation>전사 내용 복사</translation>
    </message>
    <message id="Reconnecting…">
        <source></source>
        <translation>다시 연결하는 중…</translation>
    </message>
    <message id="The connection dropped, so we're saving your meeting from the recording. Hang tight — nothing is lost.">
        <source></source>
        <translation>연결이 끊겨 녹음에서 회의를 저장하고 있습니다. 잠시만 기다려 주세요 — 아무것도 손실되지 않습니다.</translation>
    </message>
    <message id="Discard">
        <source></source>
        <translation>버리기</translation>
    </message>
    <message id="Stop and save">
        <source></source>
        <translation>중지하고 저장</translation>
    </message>
    <message id="Listening…">
        <source></source>
        <translation>듣는 중…</translation>
    </message>
    <message id="Start talking — the transcript will appear here, with each speaker labeled.">
        <source></source>
        <translation>말을 시작하세요 — 화자별로 표시된 전사 내용이 여기에 나타납니다.</translation>
    </message>
    <message id="Couldn't start live transcription">
        <source></source>
        <translation>실시간 전사를 시작할 수 없습니다</translation>
    </message>
    <message id="Rename speaker">
        <source></source>
        <translation>화자 이름 변경</translation>
    </message>
    <message id="Name (e.g. Maya)">
        <source></source>
        <translation>이름 (예: Maya)</translation>
    </message>
    <message id="This name is used everywhere in this note.">
        <source></source>
        <translation>이 이름은 노트 전체에 사용됩니다.</translation>
    </message>
    <message id="Meeting">
        <source></source>
        <translation>회의</translation>
    </message>
    <message id="Couldn't join the meeting">
        <source></source>
        <translation>회의에 참가할 수 없습니다</translation>
    </message>
    <message id="The transcript appears here once people start talking. Ombrin is visible in the participant list as “Ombrin Notetaker.”">
        <source></source>
        <translation>사람들이 말하기 시작하면 전사 내용이 여기에 나타납니다. Ombrin은 참가자 목록에 ‘Ombrin Notetaker’로 표시됩니다.</translation>
    </message>
    <message id="Join">
        <source></source>
        <translation>참가</translation>
    </message>
    <message id="Connect Google Calendar">
        <source></source>
        <translation>Google 캘린더 연결</translation>
    </message>
    <message id="Join a meeting">
        <source></source>
        <translation>회의 참가</translation>
    </message>
    <message id="FROM YOUR CALENDAR">
        <source></source>
        <translation>내 캘린더에서</translation>
    </message>
    <message id="Loading your meetings…">
        <source></source>
        <translation>회의를 불러오는 중…</translation>
    </message>
    <message id="No upcoming meetings with a video link in the next 7 days.">
        <source></source>
        <translation>앞으로 7일 동안 화상 링크가 있는 회의가 없습니다.</translation>
    </message>
    <message id="Disconnect calendar">
        <source></source>
        <translation>캘린더 연결 해제</translation>
    </message>
    <message id="OR PASTE A LINK">
        <source></source>
        <translation>또는 링크 붙여넣기</translation>
    </message>
    <message id="Join meeting">
        <source></source>
        <translation>회의 참가</translation>
    </message>
    <message id="Ombrin joins as “Ombrin Notetaker” — everyone in the meeting can see it's there.">
        <source></source>
        <translation>Ombrin은 ‘Ombrin Notetaker’로 참가합니다 — 회의 참가자 모두가 볼 수 있습니다.</translation>
    </message>
    <message id="Automatic">
        <source></source>
        <translation>자동</translation>
    </message>
    <message id="Detect any language (recommended)">
        <source></source>
        <translation>모든 언어 감지 (권장)</translation>
    </message>
    <message id="Meeting languages">
        <source></source>
        <translation>회의 언어</translation>
    </message>
    <message id="Ombrin detects any language automatically — you don't need to know them in advance. Only if similar languages get mixed up (like Japanese and Chinese) does picking the ones you expect help keep them apart.">
        <source></source>
        <translation>Ombrin은 모든 언어를 자동으로 감지하므로 미리 알 필요가 없습니다. 일본어와 중국어처럼 비슷한 언어가 섞일 때만 예상되는 언어를 선택하면 구분하는 데 도움이 됩니다.</translation>
    </message>
    <message id="OR PICK SPECIFIC LANGUAGES">
        <source></source>
        <translation>또는 특정 언어 선택</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>일시정지</translation>
    </message>
    <message id="Play">
        <source></source>
        <translation>재생</translation>
    </message>
    <message id="Skip forward 15 seconds">
        <source></source>
        <translation>15초 앞으로</translation>
    </message>
    <message id="Skip back 15 seconds">
        <source></source>
        <translation>15초 뒤로</translation>
    </message>
    <message id="Regenerating…">
        <source></source>
        <translation>다시 생성하는 중…</translation>
    </message>
    <message id="Generating summary…">
        <source></source>
        <translation>요약 생성 중…</translation>
    </message>
    <message id="Playback speed">
        <source></source>
        <translation>재생 속도</translation>
    </message>
    <message id="Share or export">
        <source></source>
        <translation>공유 또는 내보내기</translation>
    </message>
    <message id="Actions">
        <source></source>
        <translation>작업</translation>
    </message>
    <message id="Copy Summary">
        <source></source>
        <translation>요약 복사</translation>
    </message>
    <message id="Copy Translation">
        <source></source>
        <translation>번역 복사</translation>
    </message>
    <message id="Delete Note">
        <source></source>
        <translation>노트 삭제</translation>
    </message>
    <message id="Tools">
        <source></source>
        <translation>도구</translation>
    </message>
    <message id="It is safe to leave. We'll notify you when it's ready.">
        <source></source>
        <translation>이 화면을 나가도 괜찮습니다. 준비되면 알려 드리겠습니다.</translation>
    </message>
    <message id="Transcription failed">
        <source></source>
        <translation>전사 실패</translation>
    </message>
    <message id="Your audio is saved.">
        <source></source>
        <translation>오디오가 저장되어 있습니다.</translation>
    </message>
    <message id="Try Again">
        <source></source>
        <translation>다시 시도</translation>
    </message>
    <message id="Length">
        <source></source>
        <translation>길이</translation>
    </message>
    <message id="Regenerate">
        <source></source>
        <translation>다시 생성</translation>
    </message>
    <message id="Preparing your summary…">
        <source></source>
        <translation>요약을 준비하는 중…</translation>
    </message>
    <message id="No summary yet">
        <source></source>
        <translation>아직 요약이 없습니다</translation>
    </message>
    <message id="Generate an AI summary of this note.">
        <source></source>
        <translation>이 노트의 AI 요약을 생성합니다.</translation>
    </message>
    <message id="Generate Summary">
        <source></source>
        <translation>요약 생성</translation>
    </message>
    <message id="Translate">
        <source></source>
        <translation>번역</translation>
    </message>
    <message id="Transcript">
        <source></source>
        <translation>전사</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>완료</translation>
    </message>
    <message id="Ask AI about this transcript…">
        <source></source>
        <translation>이 전사 내용에 대해 AI에게 묻기…</translation>
    </message>
    <message id="Ask AI about this transcript">
        <source></source>
        <translation>이 전사 내용에 대해 AI에게 묻기</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>계속</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>건너뛰기</translation>
    </message>
    <message id="now">
        <source></source>
        <translation>지금</translation>
    </message>
    <message id="Your note is ready — “Launch Planning”">
        <source></source>
        <translation>노트가 준비되었습니다 — ‘출시 계획’</translation>
    </message>
    <message id="Enable notifications">
        <source></source>
        <translation>알림 켜기</translation>
    </message>
    <message id="Not now">
        <source></source>
        <translation>나중에</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>시스템</translation>
    </message>
    <message id="Languages">
        <source></source>
        <translation>언어</translation>
    </message>
    <message id="Get help">
        <source></source>
        <translation>도움 받기</translation>
    </message>
    <message id="Include your Device ID when contacting support — it helps us find your data without any personal info.">
        <source></source>
        <translation>지원팀에 문의할 때 기기 ID를 함께 알려 주세요 — 개인 정보 없이도 데이터를 찾는 데 도움이 됩니다.</translation>
    </message>
    <message id="Contact support">
        <source></source>
        <translation>지원팀에 문의</translation>
    </message>
    <message id="Device ID">
        <source></source>
        <translation>기기 ID</translation>
    </message>
    <message id="Legal">
        <source></source>
        <translation>법적 고지</translation>
    </message>
    <message id="Terms of Service">
        <source></source>
        <translation>서비스 약관</translation>
    </message>
    <message id="Quality">
        <source></source>
        <translation>품질</translation>
    </message>
    <message id="Behavior">
        <source></source>
        <translation>동작</translation>
    </message>
    <message id="Haptic Feedback">
        <source></source>
        <translation>햅틱 피드백</translation>
    </message>
    <message id="Vibrate on record start/stop">
        <source></source>
        <translation>녹음 시작/중지 시 진동</translation>
    </message>
    <message id="Delete Everything">
        <source></source>
        <translation>모두 삭제</translation>
    </message>
    <message id="Share Ombrin">
        <source></source>
        <translation>Ombrin 공유</translation>
    </message>
    <message id="Rate Ombrin">
        <source></source>
        <translation>Ombrin 평가</translation>
    </message>
    <message id="Preferences">
        <source></source>
        <translation>환경설정</translation>
    </message>
    <message id="Theme">
        <source></source>
        <translation>테마</translation>
    </message>
    <message id="App Language">
        <source></source>
        <translation>앱 언어</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>언어</translation>
    </message>
    <message id="Summary language">
        <source></source>
        <translation>요약 언어</translation>
    </message>
    <message id="Data">
        <source></source>
        <translation>데이터</translation>
    </message>
    <message id="Recording">
        <source></source>
        <translation>녹음</translation>
    </message>
    <message id="Storage">
        <source></source>
        <translation>저장 공간</translation>
    </message>
    <message id="Support">
        <source></source>
        <translation>지원</translation>
    </message>
    <message id="Share feedback">
        <source></source>
        <translation>피드백 보내기</translation>
    </message>
    <message id="Report a bug">
        <source></source>
        <translation>버그 신고</translation>
    </message>
    <message id="Help Center">
        <source></source>
        <translation>고객센터</translation>
    </message>
    <message id="Account">
        <source></source>
        <translation>계정</translation>
    </message>
    <message id="Permanently removes all your notes, transcripts, and usage history from this device and our servers. This cannot be undone. Your Device ID for support requests is in Help Center.">
        <source></source>
        <translation>이 기기와 Ombrin 서버에서 모든 노트, 전사 내용, 사용 기록을 영구적으로 삭제합니다. 이 작업은 되돌릴 수 없습니다. 지원 요청용 기기 ID는 고객센터에 있습니다.</translation>
    </message>
    <message id="Delete All My Data">
        <source></source>
        <translation>내 데이터 모두 삭제</translation>
    </message>
    <message id="Back up &amp; sync notes">
        <source></source>
        <translation>노트 백업 및 동기화</translation>
    </message>
    <message id="Transcripts and summaries only — audio stays on this device">
        <source></source>
        <translation>전사 내용과 요약만 — 오디오는 이 기기에 남습니다</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>동기화 중…</translation>
    </message>
    <message id="Sync Now">
        <source></source>
        <translation>지금 동기화</translation>
    </message>
    <message id="Sign out of Ombrin?">
        <source></source>
        <translation>Ombrin에서 로그아웃할까요?</translation>
    </message>
    <message id="Your notes stay on this device. This device continues as a guest.">
        <source></source>
        <translation>노트는 이 기기에 남습니다. 이 기기는 게스트로 계속 사용됩니다.</translation>
    </message>
    <message id="Sign Out">
        <source></source>
        <translation>로그아웃</translation>
    </message>
    <message id="Delete all your data?">
        <source></source>
        <translation>모든 데이터를 삭제할까요?</translation>
    </message>
    <message id="This will permanently delete:&#xA;&#xA;• All your notes and transcripts on this device&#xA;• Your anonymous account and usage history on our servers&#xA;&#xA;This cannot be undone.">
        <source></source>
        <translation>다음 항목이 영구적으로 삭제됩니다:

• 이 기기의 모든 노트와 전사 내용
• 서버에 있는 익명 계정과 사용 기록

이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message id="Data Deleted">
        <source></source>
        <translation>데이터 삭제됨</translation>
    </message>
    <message id="Could Not Delete">
        <source></source>
        <translation>삭제할 수 없음</translation>
    </message>
    <message id="Link Copied">
        <source></source>
        <translation>링크 복사됨</translation>
    </message>
    <message id="The Ombrin web address is on the clipboard. Paste it anywhere to share it.">
        <source></source>
        <translation>Ombrin 웹 주소가 클립보드에 복사되었습니다. 원하는 곳에 붙여넣어 공유하세요.</translation>
    </message>
    <message id="The language your AI summaries are written in. “Match recording” uses whatever language was spoken or imported — pick a specific language to always get summaries in it.">
        <source></source>
        <translation>AI 요약에 사용할 언어입니다. ‘녹음과 동일’은 말하거나 가져온 언어를 사용합니다. 특정 언어를 선택하면 항상 그 언어로 요약을 받습니다.</translation>
    </message>
    <message id="Sync Theme">
        <source></source>
        <translation>테마 동기화</translation>
    </message>
    <message id="Sync your theme across devices">
        <source></source>
        <translation>여러 기기에서 테마 동기화</translation>
    </message>
    <message id="Dark Mode">
        <source></source>
        <translation>다크 모드</translation>
    </message>
    <message id="Use a dark appearance for Ombrin">
        <source></source>
        <translation>Ombrin을 어두운 화면으로 사용</translation>
    </message>
    <message id="Search languages">
        <source></source>
        <translation>언어 검색</translation>
    </message>
    <message id="Share AI Result">
        <source></source>
        <translation>AI 결과 공유</translation>
    </message>
    <message id="Generating Word file…">
        <source></source>
        <translation>Word 파일 생성 중…</translation>
    </message>
    <message id="Export Failed">
        <source></source>
        <translation>내보내기 실패</translation>
    </message>
    <message id="Save As…">
        <source></source>
        <translation>다른 이름으로 저장…</translation>
    </message>
    <message id="Open With Default App">
        <source></source>
        <translation>기본 앱으로 열기</translation>
    </message>
    <message id="%n messages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>메시지 %n개</numerusform>
        </translation>
    </message>
    <message id="%n notes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>노트 %n개</numerusform>
        </translation>
    </message>
    <message id="Favorites">
        <source></source>
        <translation>즐겨찾기</translation>
    </message>
    <message id="Summary">
        <source></source>
        <translation>요약</translation>
    </message>
    <message id="Rewrite">
        <source></source>
        <translation>다시 쓰기</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>질문</translation>
    </message>
    <message id="Custom">
        <source></source>
        <translation>사용자 지정</translation>
    </message>
    <message id="Click + to add instructions">
        <source></source>
        <translation>+를 클릭해 지침을 추가하세요</translation>
    </message>
    <message id="Professional">
        <source></source>
        <translation>전문적</translation>
    </message>
    <message id="Polished and work-ready">
        <source></source>
        <translation>다듬어져 업무에 바로 쓸 수 있게</translation>
    </message>
    <message id="Casual">
        <source></source>
        <translation>캐주얼</translation>
    </message>
    <message id="Relaxed and conversational">
        <source></source>
        <translation>편안한 대화체</translation>
    </message>
    <message id="Concise">
        <source></source>
        <translation>간결</translation>
    </message>
    <message id="Brief, no fluff">
        <source></source>
        <translation>군더더기 없이 짧게</translation>
    </message>
    <message id="Descriptive">
        <source></source>
        <translation>묘사적</translation>
    </message>
    <message id="Rich and detailed">
        <source></source>
        <translation>풍부하고 자세하게</translation>
    </message>
    <message id="Technical">
        <source></source>
        <translation>기술적</translation>
    </message>
    <message id="Precise and domain-accurate">
        <source></source>
        <translation>정확하고 전문 분야에 맞게</translation>
    </message>
    <message id="Formal email">
        <source></source>
        <translation>격식 있는 이메일</translation>
    </message>
    <message id="Email-ready and formal">
        <source></source>
        <translation>격식 있고 바로 보낼 수 있게</translation>
    </message>
    <message id="Academic">
        <source></source>
        <translation>학술적</translation>
    </message>
    <message id="Scholarly and structured">
        <source></source>
        <translation>학술적이고 체계적으로</translation>
    </message>
    <message id="Journal">
        <source></source>
        <translation>일기</translation>
    </message>
    <message id="Reflective, first-person">
        <source></source>
        <translation>성찰적인 1인칭</translation>
    </message>
    <message id="Social post">
        <source></source>
        <translation>소셜 게시물</translation>
    </message>
    <message id="Punchy and shareable">
        <source></source>
        <translation>임팩트 있고 공유하기 좋게</translation>
    </message>
    <message id="Formal and precise">
        <source></source>
        <translation>격식 있고 정확하게</translation>
    </message>
    <message id="Medical">
        <source></source>
        <translation>의료</translation>
    </message>
    <message id="Clinical and precise">
        <source></source>
        <translation>임상적이고 정확하게</translation>
    </message>
    <message id="Quick summary">
        <source></source>
        <translation>빠른 요약</translation>
    </message>
    <message id="A few tight sentences">
        <source></source>
        <translation>몇 문장으로 간결하게</translation>
    </message>
    <message id="Detailed">
        <source></source>
        <translation>자세히</translation>
    </message>
    <message id="Full breakdown by topic">
        <source></source>
        <translation>주제별 전체 정리</translation>
    </message>
    <message id="Bullet points">
        <source></source>
        <translation>글머리 기호</translation>
    </message>
    <message id="Key points as a list">
        <source></source>
        <translation>핵심을 목록으로</translation>
    </message>
    <message id="Meeting minutes">
        <source></source>
        <translation>회의록</translation>
    </message>
    <message id="Ready-to-send follow-up">
        <source></source>
        <translation>바로 보낼 수 있는 후속 메일</translation>
    </message>
    <message id="Action items">
        <source></source>
        <translation>실행 항목</translation>
    </message>
    <message id="Tasks and commitments">
        <source></source>
        <translation>할 일과 약속</translation>
    </message>
    <message id="Rephrase">
        <source></source>
        <translation>바꿔 쓰기</translation>
    </message>
    <message id="Same meaning, fresh wording">
        <source></source>
        <translation>같은 의미, 새로운 표현</translation>
    </message>
    <message id="Add structure">
        <source></source>
        <translation>구조 추가</translation>
    </message>
    <message id="Headings and sections">
        <source></source>
        <translation>제목과 섹션</translation>
    </message>
    <message id="Professional tone">
        <source></source>
        <translation>전문적인 어조</translation>
    </message>
    <message id="Polished and formal">
        <source></source>
        <translation>다듬어지고 격식 있게</translation>
    </message>
    <message id="Fix grammar">
        <source></source>
        <translation>문법 수정</translation>
    </message>
    <message id="Clean up errors only">
        <source></source>
        <translation>오류만 수정</translation>
    </message>
    <message id="Simplify">
        <source></source>
        <translation>쉽게 쓰기</translation>
    </message>
    <message id="Plainer, easier to read">
        <source></source>
        <translation>더 쉽고 읽기 편하게</translation>
    </message>
    <message id="e.g. Weekly Recap">
        <source></source>
        <translation>예: 주간 요약</translation>
    </message>
    <message id="NAME">
        <source></source>
        <translation>이름</translation>
    </message>
    <message id="What this tool does">
        <source></source>
        <translation>이 도구가 하는 일</translation>
    </message>
    <message id="DESCRIPTION (OPTIONAL)">
        <source></source>
        <translation>설명 (선택)</translation>
    </message>
    <message id="ADD INSTRUCTIONS">
        <source></source>
        <translation>지침 추가</translation>
    </message>
    <message id="WRITING STYLE (OPTIONAL)">
        <source></source>
        <translation>글쓰기 스타일 (선택)</translation>
    </message>
    <message id="Match recording">
        <source></source>
        <translation>녹음과 동일</translation>
    </message>
    <message id="Shortest">
        <source></source>
        <translation>가장 짧게</translation>
    </message>
    <message id="Short">
        <source></source>
        <translation>짧게</translation>
    </message>
    <message id="Medium">
        <source></source>
        <translation>보통</translation>
    </message>
    <message id="Long">
        <source></source>
        <translation>길게</translation>
    </message>
    <message id="Longest">
        <source></source>
        <translation>가장 길게</translation>
    </message>
    <message id="Capture live audio now">
        <source></source>
        <translation>지금 바로 오디오 녹음</translation>
    </message>
    <message id="Live transcript with speakers">
        <source></source>
        <translation>화자가 구분된 실시간 전사</translation>
    </message>
    <message id="Voice memos, meetings, m4a, mp3…">
        <source></source>
        <translation>음성 메모, 회의, m4a, mp3…</translation>
    </message>
    <message id="We'll pull the audio track out">
        <source></source>
        <translation>오디오 트랙을 추출합니다</translation>
    </message>
    <message id="Import podcast">
        <source></source>
        <translation>팟캐스트 가져오기</translation>
    </message>
    <message id="Search any show &amp; episode">
        <source></source>
        <translation>프로그램과 에피소드 검색</translation>
    </message>
    <message id="Video link">
        <source></source>
        <translation>비디오 링크</translation>
    </message>
    <message id="Paste a URL, get the transcript">
        <source></source>
        <translation>URL을 붙여넣고 전사 받기</translation>
    </message>
    <message id="ICON">
        <source></source>
        <translation>아이콘</translation>
    </message>
    <message id="COLOR">
        <source></source>
        <translation>색상</translation>
    </message>
    <message id="Import from Video">
        <source></source>
        <translation>비디오에서 가져오기</translation>
    </message>
    <message id="Import from Podcast">
        <source></source>
        <translation>팟캐스트에서 가져오기</translation>
    </message>
    <message id="Paste a video link. We'll pull its captions and turn them into a note — the video needs to have captions.">
        <source></source>
        <translation>비디오 링크를 붙여넣으세요. 자막을 가져와 노트로 만들어 드립니다 — 비디오에 자막이 있어야 합니다.</translation>
    </message>
    <message id="Paste an Apple Podcasts episode link or an RSS feed URL. We'll transcribe it in the background — the note appears now and fills in when it's ready.">
        <source></source>
        <translation>Apple Podcasts 에피소드 링크나 RSS 피드 URL을 붙여넣으세요. 백그라운드에서 전사합니다 — 노트는 바로 나타나고 준비되면 채워집니다.</translation>
    </message>
    <message id="VIDEO LINK">
        <source></source>
        <translation>비디오 링크</translation>
    </message>
    <message id="PODCAST URL">
        <source></source>
        <translation>팟캐스트 URL</translation>
    </message>
    <message id="Too many imports right now. Please try again in a moment.">
        <source></source>
        <translation>지금 가져오기 요청이 너무 많습니다. 잠시 후 다시 시도해 주세요.</translation>
    </message>
    <message id="We couldn't find that video. Check the link and try again.">
        <source></source>
        <translation>해당 비디오를 찾을 수 없습니다. 링크를 확인하고 다시 시도해 주세요.</translation>
    </message>
    <message id="Something went wrong. Please try again in a moment.">
        <source></source>
        <translation>문제가 발생했습니다. 잠시 후 다시 시도해 주세요.</translation>
    </message>
    <message id="Importing…">
        <source></source>
        <translation>가져오는 중…</translation>
    </message>
    <message id="Submitting…">
        <source></source>
        <translation>제출하는 중…</translation>
    </message>
    <message id="Edit title">
        <source></source>
        <translation>제목 편집</translation>
    </message>
    <message id="Move">
        <source></source>
        <translation>이동</translation>
    </message>
    <message id="More">
        <source></source>
        <translation>더 보기</translation>
    </message>
    <message id="Transcription failed — click to retry">
        <source></source>
        <translation>전사 실패 — 클릭하여 다시 시도</translation>
    </message>
    <message id="Click the record button, or import audio or video above.">
        <source></source>
        <translation>녹음 버튼을 클릭하거나 위에서 오디오나 비디오를 가져오세요.</translation>
    </message>
    <message id="RECOVERING">
        <source></source>
        <translation>복구 중</translation>
    </message>
    <message id="CONNECTING">
        <source></source>
        <translation>연결 중</translation>
    </message>
    <message id="PAUSED">
        <source></source>
        <translation>일시정지됨</translation>
    </message>
    <message id="RECORDING">
        <source></source>
        <translation>녹음 중</translation>
    </message>
    <message id="Saving…">
        <source></source>
        <translation>저장 중…</translation>
    </message>
    <message id="Joining the meeting…">
        <source></source>
        <translation>회의에 참가하는 중…</translation>
    </message>
    <message id="Waiting to be let in…">
        <source></source>
        <translation>입장 허가를 기다리는 중…</translation>
    </message>
    <message id="In the meeting — taking notes">
        <source></source>
        <translation>회의 중 — 기록하는 중</translation>
    </message>
    <message id="Meeting ended">
        <source></source>
        <translation>회의 종료됨</translation>
    </message>
    <message id="Couldn't join">
        <source></source>
        <translation>참가할 수 없음</translation>
    </message>
    <message id="Save &amp; close">
        <source></source>
        <translation>저장하고 닫기</translation>
    </message>
    <message id="Leave &amp; save">
        <source></source>
        <translation>나가고 저장</translation>
    </message>
    <message id="See your upcoming meetings here and join with one click.">
        <source></source>
        <translation>예정된 회의를 여기에서 보고 클릭 한 번으로 참가하세요.</translation>
    </message>
    <message id="AI Chat">
        <source></source>
        <translation>AI 채팅</translation>
    </message>
    <message id="Paragraph">
        <source></source>
        <translation>문단</translation>
    </message>
    <message id="Bullets">
        <source></source>
        <translation>글머리 기호</translation>
    </message>
    <message id="Quick sync — where are we on the launch?">
        <source></source>
        <translation>잠깐 점검 — 출시 진행 상황은 어때요?</translation>
    </message>
    <message id="Design's done. Shipping the build tonight.">
        <source></source>
        <translation>디자인은 끝났어요. 오늘 밤 빌드를 배포해요.</translation>
    </message>
    <message id="I'll take the release notes.">
        <source></source>
        <translation>릴리스 노트는 제가 맡을게요.</translation>
    </message>
    <message id="Launch Planning — Sprint 12">
        <source></source>
        <translation>출시 계획 — 스프린트 12</translation>
    </message>
    <message id="confirm launch date with the team">
        <source></source>
        <translation>팀과 출시일 확정하기</translation>
    </message>
    <message id="ship tonight's build to TestFlight">
        <source></source>
        <translation>오늘 밤 빌드를 TestFlight에 배포하기</translation>
    </message>
    <message id="draft release notes by Friday">
        <source></source>
        <translation>금요일까지 릴리스 노트 초안 작성하기</translation>
    </message>
    <message id="book the launch retro for Tuesday">
        <source></source>
        <translation>화요일로 출시 회고 일정 잡기</translation>
    </message>
    <message id="share the pricing update with sales">
        <source></source>
        <translation>영업팀에 가격 변경 사항 공유하기</translation>
    </message>
    <message id="Summary, action items, and a chat-able transcript — from recordings, podcasts, files, or links. In 70+ languages.">
        <source></source>
        <translation>요약, 실행 항목, 대화할 수 있는 전사 내용 — 녹음, 팟캐스트, 파일, 링크에서. 70개 이상의 언어 지원.</translation>
    </message>
    <message id="App Store search">
        <source></source>
        <translation>앱 스토어 검색</translation>
    </message>
    <message id="Friend or colleague">
        <source></source>
        <translation>친구나 동료</translation>
    </message>
    <message id="Google / web search">
        <source></source>
        <translation>Google / 웹 검색</translation>
    </message>
    <message id="Podcast or newsletter">
        <source></source>
        <translation>팟캐스트나 뉴스레터</translation>
    </message>
    <message id="Somewhere else">
        <source></source>
        <translation>기타</translation>
    </message>
    <message id="Meetings &amp; work">
        <source></source>
        <translation>회의와 업무</translation>
    </message>
    <message id="Lectures &amp; study">
        <source></source>
        <translation>강의와 공부</translation>
    </message>
    <message id="Interviews">
        <source></source>
        <translation>인터뷰</translation>
    </message>
    <message id="Podcasts">
        <source></source>
        <translation>팟캐스트</translation>
    </message>
    <message id="Ideas &amp; voice memos">
        <source></source>
        <translation>아이디어와 음성 메모</translation>
    </message>
    <message id="Content creation">
        <source></source>
        <translation>콘텐츠 제작</translation>
    </message>
    <message id="Journaling &amp; personal">
        <source></source>
        <translation>일기와 개인 용도</translation>
    </message>
    <message id="Something else">
        <source></source>
        <translation>기타</translation>
    </message>
    <message id="This helps us make Ombrin better for you.">
        <source></source>
        <translation>Ombrin을 더 좋게 만드는 데 도움이 됩니다.</translation>
    </message>
    <message id="Transcription keeps working after you leave the app. One quiet ping when your note is done — no marketing, ever.">
        <source></source>
        <translation>앱을 나가도 전사는 계속됩니다. 노트가 완성되면 조용히 한 번만 알려 드립니다 — 마케팅 알림은 절대 없습니다.</translation>
    </message>
    <message id="Sign in">
        <source></source>
        <translation>로그인</translation>
    </message>
    <message id="Waiting for the browser…">
        <source></source>
        <translation>브라우저를 기다리는 중…</translation>
    </message>
    <message id="You're signed in. You can close this tab and return to Ombrin.">
        <source></source>
        <translation>로그인되었습니다. 이 탭을 닫고 Ombrin으로 돌아가세요.</translation>
    </message>
    <message id="This sign-in link doesn't belong to a running sign-in.">
        <source></source>
        <translation>이 로그인 링크는 진행 중인 로그인에 해당하지 않습니다.</translation>
    </message>
    <message id="It is safe to leave. We'll notify you when processing is complete (%1).">
        <source></source>
        <translation>이 화면을 나가도 괜찮습니다. 처리가 완료되면 알려 드리겠습니다 (%1).</translation>
    </message>
    <message id="Leave — keep processing in the background">
        <source></source>
        <translation>나가기 — 백그라운드에서 계속 처리</translation>
    </message>
    <message id="All done!">
        <source></source>
        <translation>모두 완료되었습니다!</translation>
    </message>
    <message id="Your summary and transcript are ready!">
        <source></source>
        <translation>요약과 전사 내용이 준비되었습니다!</translation>
    </message>
    <message id="Listening — your transcript will appear here when you finish">
        <source></source>
        <translation>듣는 중 — 마치면 전사 내용이 여기에 나타납니다</translation>
    </message>
    <message id="New Note">
        <source></source>
        <translation>새 노트</translation>
    </message>
    <message id="Paused">
        <source></source>
        <translation>일시정지됨</translation>
    </message>
    <message id="Click the mic to start recording">
        <source></source>
        <translation>마이크를 클릭해 녹음을 시작하세요</translation>
    </message>
    <message id="Resume">
        <source></source>
        <translation>재개</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>중지</translation>
    </message>
    <message id="Microphone lost">
        <source></source>
        <translation>마이크 연결 끊김</translation>
    </message>
    <message id="Save Recording">
        <source></source>
        <translation>녹음 저장</translation>
    </message>
    <message id="Not Now">
        <source></source>
        <translation>나중에</translation>
    </message>
    <message id="Recording stopped">
        <source></source>
        <translation>녹음 중지됨</translation>
    </message>
    <message id="Recording reached the 30-minute limit and is now processing.">
        <source></source>
        <translation>녹음이 30분 제한에 도달하여 지금 처리 중입니다.</translation>
    </message>
    <message id="Follow the system's language">
        <source></source>
        <translation>시스템 언어 따르기</translation>
    </message>
    <message id="Choose the language Ombrin's screens appear in. This is separate from your system's language and from the transcription language.">
        <source></source>
        <translation>Ombrin 화면에 표시할 언어를 선택하세요. 시스템 언어 및 전사 언어와는 별개입니다.</translation>
    </message>
    <message id="Help us make Ombrin better">
        <source></source>
        <translation>Ombrin 개선에 도움을 주세요</translation>
    </message>
    <message id="We take your experience seriously and read every message. Whatever would make Ombrin work better for you - an idea, a frustration, a wish - we want to hear it.">
        <source></source>
        <translation>저희는 사용자 경험을 소중히 여기며 모든 메시지를 읽습니다. 아이디어, 불편한 점, 바라는 점 등 Ombrin을 더 좋게 만들 수 있는 것이라면 무엇이든 들려주세요.</translation>
    </message>
    <message id="Your feedback">
        <source></source>
        <translation>피드백</translation>
    </message>
    <message id="Tell us in your own words - the more specific, the more it helps.">
        <source></source>
        <translation>자유롭게 적어 주세요 — 구체적일수록 큰 도움이 됩니다.</translation>
    </message>
    <message id="Send feedback">
        <source></source>
        <translation>피드백 보내기</translation>
    </message>
    <message id="Your app version and device info are attached automatically - no personal data.">
        <source></source>
        <translation>앱 버전과 기기 정보가 자동으로 첨부됩니다 — 개인 정보는 포함되지 않습니다.</translation>
    </message>
    <message id="Thanks - we got it">
        <source></source>
        <translation>감사합니다. 잘 받았습니다</translation>
    </message>
    <message id="We read every message. Your feedback shapes what we build next.">
        <source></source>
        <translation>모든 메시지를 읽습니다. 보내 주신 피드백은 다음 개발 방향에 반영됩니다.</translation>
    </message>
    <message id="What went wrong?">
        <source></source>
        <translation>어떤 문제가 있었나요?</translation>
    </message>
    <message id="Pick what best describes it — or choose “Something else” and tell us in your own words.">
        <source></source>
        <translation>가장 가까운 항목을 고르거나 ‘기타’를 선택해 자유롭게 적어 주세요.</translation>
    </message>
    <message id="Details (optional)">
        <source></source>
        <translation>자세한 내용 (선택)</translation>
    </message>
    <message id="Describe what happened — and the steps to reproduce it, if you can.">
        <source></source>
        <translation>무슨 일이 있었는지, 가능하다면 재현 방법도 적어 주세요.</translation>
    </message>
    <message id="Send report">
        <source></source>
        <translation>신고 보내기</translation>
    </message>
    <message id="Your app version and device info are attached automatically to help us debug — no personal data.">
        <source></source>
        <translation>디버깅을 돕기 위해 앱 버전과 기기 정보가 자동으로 첨부됩니다 — 개인 정보는 포함되지 않습니다.</translation>
    </message>
    <message id="Thanks — we got it">
        <source></source>
        <translation>감사합니다. 잘 받았습니다</translation>
    </message>
    <message id="We read every report. If we need more detail, we'll reach out.">
        <source></source>
        <translation>모든 신고를 읽습니다. 더 자세한 내용이 필요하면 연락드리겠습니다.</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>자세한 내용</translation>
    </message>
    <message id="Smaller files, good for voice memos">
        <source></source>
        <translation>파일 크기가 작아 음성 메모에 적합</translation>
    </message>
    <message id="Balanced quality &amp; size (recommended)">
        <source></source>
        <translation>품질과 크기의 균형 (권장)</translation>
    </message>
    <message id="Best quality, larger files">
        <source></source>
        <translation>최고 품질, 파일 크기 큼</translation>
    </message>
    <message id="Your data has been deleted. The app will restart fresh.">
        <source></source>
        <translation>데이터가 삭제되었습니다. 앱이 처음 상태로 다시 시작됩니다.</translation>
    </message>
    <message id="Your data has been deleted from this device. Our servers did not accept this device's session, so the deletion there could not be confirmed. The app will restart fresh.">
        <source></source>
        <translation>이 기기에서 데이터가 삭제되었습니다. 서버가 이 기기의 세션을 받아들이지 않아 서버에서의 삭제는 확인할 수 없었습니다. 앱이 처음 상태로 다시 시작됩니다.</translation>
    </message>
    <message id="Your data has been deleted from this device. This device had no session with our servers, so nothing could be deleted there. The app will restart fresh.">
        <source></source>
        <translation>이 기기에서 데이터가 삭제되었습니다. 이 기기에는 서버 세션이 없어서 서버에서 삭제할 항목이 없었습니다. 앱이 처음 상태로 다시 시작됩니다.</translation>
    </message>
    <message id="High">
        <source></source>
        <translation>높음</translation>
    </message>
    <message id="Auto-detect">
        <source></source>
        <translation>자동 감지</translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>표준</translation>
    </message>
    <message id="Ultra">
        <source></source>
        <translation>최고</translation>
    </message>
    <message id="Version %1 (%2)">
        <source></source>
        <translation>버전 %1 (%2)</translation>
    </message>
    <message id="Welcome">
        <source></source>
        <translation>환영합니다</translation>
    </message>
    <message id="Click to sign in or create account">
        <source></source>
        <translation>클릭하여 로그인하거나 계정 만들기</translation>
    </message>
    <message id="AI Result">
        <source></source>
        <translation>AI 결과</translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>텍스트</translation>
    </message>
    <message id="Plain text (.txt)">
        <source></source>
        <translation>일반 텍스트 (.txt)</translation>
    </message>
    <message id="PDF">
        <source></source>
        <translation>PDF</translation>
    </message>
    <message id="PDF document (.pdf)">
        <source></source>
        <translation>PDF 문서 (.pdf)</translation>
    </message>
    <message id="Word">
        <source></source>
        <translation>Word</translation>
    </message>
    <message id="Word document (.docx)">
        <source></source>
        <translation>Word 문서 (.docx)</translation>
    </message>
    <message id="Copy to clipboard">
        <source></source>
        <translation>클립보드에 복사</translation>
    </message>
    <message id="Share Audio">
        <source></source>
        <translation>오디오 공유</translation>
    </message>
    <message id="Original recording (.m4a)">
        <source></source>
        <translation>원본 녹음 (.m4a)</translation>
    </message>
    <message id="Quick Actions">
        <source></source>
        <translation>빠른 작업</translation>
    </message>
    <message id="Enter the 6-digit code we sent to %1. It's valid for 10 minutes.">
        <source></source>
        <translation>%1(으)로 보낸 6자리 코드를 입력하세요. 10분 동안 유효합니다.</translation>
    </message>
    <message id="New folder">
        <source></source>
        <translation>새 폴더</translation>
    </message>
    <message id="Folders">
        <source></source>
        <translation>폴더</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>검색</translation>
    </message>
    <message id="Clear search">
        <source></source>
        <translation>검색어 지우기</translation>
    </message>
    <message id="Close search">
        <source></source>
        <translation>검색 닫기</translation>
    </message>
    <message id="The recording, its transcript and its summary will be deleted. This can't be undone.">
        <source></source>
        <translation>녹음과 전사 내용, 요약이 삭제됩니다. 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message id="Couldn’t Save">
        <source></source>
        <translation>저장할 수 없음</translation>
    </message>
    <message id="“%1” could not be saved: %2">
        <source></source>
        <translation>‘%1’을(를) 저장할 수 없습니다: %2</translation>
    </message>
    <message id="Couldn’t Open">
        <source></source>
        <translation>열 수 없음</translation>
    </message>
    <message id="No application could open “%1”.">
        <source></source>
        <translation>‘%1’을(를) 열 수 있는 애플리케이션이 없습니다.</translation>
    </message>
    <message id="This note is still being transcribed. AI tools can run once its transcript is ready.">
        <source></source>
        <translation>이 노트는 아직 전사 중입니다. 전사가 완료되면 AI 도구를 사용할 수 있습니다.</translation>
    </message>
    <message id="The transcription of this note failed, so AI tools have no transcript to work on. Try Again first.">
        <source></source>
        <translation>이 노트의 전사에 실패하여 AI 도구가 사용할 전사 내용이 없습니다. 먼저 ‘다시 시도’를 누르세요.</translation>
    </message>
    <message id="Back to AI Tools">
        <source></source>
        <translation>AI 도구로 돌아가기</translation>
    </message>
    <message id="AI">
        <source></source>
        <translation>AI</translation>
    </message>
    <message id="MICROPHONE LOST">
        <source></source>
        <translation>마이크 연결 끊김</translation>
    </message>
    <message id="READY">
        <source></source>
        <translation>준비됨</translation>
    </message>
    <message id="End the meeting?">
        <source></source>
        <translation>회의를 종료할까요?</translation>
    </message>
    <message id="Closing Ombrin ends the meeting in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Ombrin을 닫으면 진행 중인 회의가 종료됩니다. 녹음한 내용을 저장할까요, 아니면 삭제할까요?</translation>
    </message>
    <message id="Save and Close">
        <source></source>
        <translation>저장하고 닫기</translation>
    </message>
    <message id="Your note is ready.">
        <source></source>
        <translation>노트가 준비되었습니다.</translation>
    </message>
    <message id="“%1” is ready.">
        <source></source>
        <translation>‘%1’ 노트가 준비되었습니다.</translation>
    </message>
    <message id="Transcript ready">
        <source></source>
        <translation>전사 준비 완료</translation>
    </message>
    <message id="Quick Record">
        <source></source>
        <translation>빠른 녹음</translation>
    </message>
    <message id="Click to instantly start recording a voice note.">
        <source></source>
        <translation>클릭하면 바로 음성 노트 녹음을 시작합니다.</translation>
    </message>
    <message id="Latest note">
        <source></source>
        <translation>최근 노트</translation>
    </message>
    <message id="No notes yet.&#xA;Tap record to start!">
        <source></source>
        <translation>아직 노트가 없습니다.
녹음을 탭해 시작하세요!</translation>
    </message>
    <message id="Click to">
        <source></source>
        <translation>클릭하여</translation>
    </message>
    <message id="New Folder…">
        <source></source>
        <translation>새 폴더…</translation>
    </message>
    <message id="By continuing, you agree to our %1Terms of Use%2 and %3Privacy Policy%4.">
        <source></source>
        <translation>계속하면 %1이용약관%2 및 %3개인정보 처리방침%4에 동의하게 됩니다.</translation>
    </message>
    <message id="Where did you&#xA;hear about Ombrin?">
        <source></source>
        <translation>Ombrin을
어디서 알게 되셨나요?</translation>
    </message>
    <message id="What will you&#xA;use Ombrin for?">
        <source></source>
        <translation>Ombrin을 어디에
사용하실 건가요?</translation>
    </message>
    <message id="Hit record.&#xA;Every word, captured.">
        <source></source>
        <translation>녹음을 누르세요.
모든 말이 기록됩니다.</translation>
    </message>
    <message id="The meeting ends.&#xA;The notes are done.">
        <source></source>
        <translation>회의가 끝나면
노트도 완성됩니다.</translation>
    </message>
    <message id="Know the moment&#xA;your notes are ready.">
        <source></source>
        <translation>노트가 준비되는
순간 바로 알 수 있어요.</translation>
    </message>
    <message id="Ask AI: “What’s blocking the launch?”">
        <source></source>
        <translation>AI에게 묻기: “출시를 막고 있는 건 뭐죠?”</translation>
    </message>
    <message id="Your settings couldn’t be read and were reset. The old file was kept beside it as “%1”.">
        <source></source>
        <translation>설정을 읽을 수 없어 초기화했습니다. 이전 파일은 같은 위치에 ‘%1’ 이름으로 보관되어 있습니다.</translation>
    </message>
    <message id="More tabs">
        <source></source>
        <translation>더 많은 탭</translation>
    </message>
    <message id="Previous tabs">
        <source></source>
        <translation>이전 탭</translation>
    </message>
    <message id="Something went wrong. Please check your connection and try again.">
        <source></source>
        <translation>문제가 발생했습니다. 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message id="Please enter a valid email address.">
        <source></source>
        <translation>올바른 이메일 주소를 입력하세요.</translation>
    </message>
    <message id="Please enter your first name.">
        <source></source>
        <translation>이름을 입력하세요.</translation>
    </message>
    <message id="Password must be at least 8 characters.">
        <source></source>
        <translation>비밀번호는 8자 이상이어야 합니다.</translation>
    </message>
    <message id="Please enter your password.">
        <source></source>
        <translation>비밀번호를 입력하세요.</translation>
    </message>
    <message id="Email or password is incorrect.">
        <source></source>
        <translation>이메일 또는 비밀번호가 올바르지 않습니다.</translation>
    </message>
    <message id="Google sign-in didn't complete. Please try again.">
        <source></source>
        <translation>Google 로그인이 완료되지 않았습니다. 다시 시도하세요.</translation>
    </message>
    <message id="Storage is unavailable — notes won’t be saved this session.">
        <source></source>
        <translation>저장소를 사용할 수 없습니다. 이번 세션에서는 노트가 저장되지 않습니다.</translation>
    </message>
    <message id="Your notes database was written by a newer version of Ombrin and was left as it is. Open it with that version — notes won’t be saved this session.">
        <source></source>
        <translation>노트 데이터베이스가 더 최신 버전의 Ombrin으로 작성되어 그대로 두었습니다. 해당 버전으로 여세요. 이번 세션에서는 노트가 저장되지 않습니다.</translation>
    </message>
    <message id="Cannot play while recording. Stop the recording first.">
        <source></source>
        <translation>녹음 중에는 재생할 수 없습니다. 먼저 녹음을 중지하세요.</translation>
    </message>
    <message id="Failed to prepare recorder.">
        <source></source>
        <translation>녹음기를 준비하지 못했습니다.</translation>
    </message>
    <message id="Microphone access is off. Allow it in your desktop's sound or privacy settings to use live mode.">
        <source></source>
        <translation>마이크 접근이 꺼져 있습니다. 실시간 모드를 사용하려면 데스크톱의 사운드 또는 개인정보 설정에서 허용하세요.</translation>
    </message>
    <message id="The live transcription connection could not be opened.">
        <source></source>
        <translation>실시간 전사 연결을 열지 못했습니다.</translation>
    </message>
    <message id="The live transcription connection was closed.">
        <source></source>
        <translation>실시간 전사 연결이 닫혔습니다.</translation>
    </message>
    <message id="You need to be signed in to use live mode.">
        <source></source>
        <translation>실시간 모드를 사용하려면 로그인해야 합니다.</translation>
    </message>
    <message id="The microphone could not be started.">
        <source></source>
        <translation>마이크를 시작하지 못했습니다.</translation>
    </message>
    <message id="Live transcription error">
        <source></source>
        <translation>실시간 전사 오류</translation>
    </message>
    <message id="The connection dropped and we couldn't recover the recording.">
        <source></source>
        <translation>연결이 끊겨 녹음을 복구하지 못했습니다.</translation>
    </message>
    <message id="Microphone access is required. Please allow it in your desktop's sound or privacy settings.">
        <source></source>
        <translation>마이크 접근이 필요합니다. 데스크톱의 사운드 또는 개인정보 설정에서 허용하세요.</translation>
    </message>
    <message id="The microphone was disconnected. What was recorded so far is kept — save it now, or reconnect a microphone and resume.">
        <source></source>
        <translation>마이크 연결이 끊어졌습니다. 지금까지 녹음한 내용은 보존됩니다. 지금 저장하거나 마이크를 다시 연결해 계속하세요.</translation>
    </message>
    <message id="No microphone is available yet. Reconnect one to resume, or save what was recorded.">
        <source></source>
        <translation>아직 사용할 수 있는 마이크가 없습니다. 마이크를 연결해 계속하거나 지금까지 녹음한 내용을 저장하세요.</translation>
    </message>
    <message id="No backend is configured.">
        <source></source>
        <translation>설정된 서버가 없습니다.</translation>
    </message>
    <message id="Transcription failed.">
        <source></source>
        <translation>전사에 실패했습니다.</translation>
    </message>
    <message id="The request timed out.">
        <source></source>
        <translation>요청 시간이 초과되었습니다.</translation>
    </message>
    <message id="The request was cancelled.">
        <source></source>
        <translation>요청이 취소되었습니다.</translation>
    </message>
    <message id="No transcript in your language for this video.">
        <source></source>
        <translation>이 동영상에는 사용자 언어로 된 전사본이 없습니다.</translation>
    </message>
    <message id="Invalid server URL">
        <source></source>
        <translation>잘못된 서버 주소</translation>
    </message>
    <message id="Invalid server response">
        <source></source>
        <translation>잘못된 서버 응답</translation>
    </message>
    <message id="Session expired. Please restart the app.">
        <source></source>
        <translation>세션이 만료되었습니다. 앱을 다시 시작하세요.</translation>
    </message>
    <message id="Service temporarily unavailable. Please try again later.">
        <source></source>
        <translation>서비스를 일시적으로 사용할 수 없습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message id="The import took too long. Please try again.">
        <source></source>
        <translation>가져오기가 너무 오래 걸렸습니다. 다시 시도하세요.</translation>
    </message>
    <message id="The request could not be written: a number is not finite.">
        <source></source>
        <translation>요청을 작성하지 못했습니다: 유한하지 않은 숫자가 있습니다.</translation>
    </message>
    <message id="The server's reply is not a JSON object.">
        <source></source>
        <translation>서버 응답이 JSON 객체가 아닙니다.</translation>
    </message>
    <message id="No audio input device is available.">
        <source></source>
        <translation>사용할 수 있는 오디오 입력 장치가 없습니다.</translation>
    </message>
    <message id="The file could not be read as audio.">
        <source></source>
        <translation>파일을 오디오로 읽지 못했습니다.</translation>
    </message>
    <message id="The file has no audio that can be played.">
        <source></source>
        <translation>파일에 재생할 수 있는 오디오가 없습니다.</translation>
    </message>
    <message id="The file's audio cannot be decoded.">
        <source></source>
        <translation>파일의 오디오를 디코딩할 수 없습니다.</translation>
    </message>
    <message id="The audio file could not be read to its end.">
        <source></source>
        <translation>오디오 파일을 끝까지 읽지 못했습니다.</translation>
    </message>
    <message id="No audio output is available.">
        <source></source>
        <translation>사용할 수 있는 오디오 출력 장치가 없습니다.</translation>
    </message>
    <message id="The file does not exist.">
        <source></source>
        <translation>파일이 없습니다.</translation>
    </message>
    <message id="The file is not a readable audio file.">
        <source></source>
        <translation>읽을 수 있는 오디오 파일이 아닙니다.</translation>
    </message>
    <message id="The file holds no audio.">
        <source></source>
        <translation>파일에 오디오가 없습니다.</translation>
    </message>
    <message id="The file has no audio track.">
        <source></source>
        <translation>파일에 오디오 트랙이 없습니다.</translation>
    </message>
    <message id="The audio track cannot be decoded.">
        <source></source>
        <translation>오디오 트랙을 디코딩할 수 없습니다.</translation>
    </message>
    <message id="No decoder">
        <source></source>
        <translation>디코더가 없습니다</translation>
    </message>
    <message id="Decoder set-up failed">
        <source></source>
        <translation>디코더를 설정하지 못했습니다</translation>
    </message>
    <message id="The M4A writer could not be created">
        <source></source>
        <translation>M4A 파일을 만들지 못했습니다</translation>
    </message>
    <message id="No AAC encoder">
        <source></source>
        <translation>AAC 인코더가 없습니다</translation>
    </message>
    <message id="Encoder set-up failed">
        <source></source>
        <translation>인코더를 설정하지 못했습니다</translation>
    </message>
    <message id="The output file could not be written">
        <source></source>
        <translation>출력 파일을 쓰지 못했습니다</translation>
    </message>
    <message id="Out of memory">
        <source></source>
        <translation>메모리가 부족합니다</translation>
    </message>
    <message id="Resampler set-up failed">
        <source></source>
        <translation>리샘플러를 설정하지 못했습니다</translation>
    </message>
    <message id="Resampling failed">
        <source></source>
        <translation>리샘플링에 실패했습니다</translation>
    </message>
    <message id="Encoding failed">
        <source></source>
        <translation>인코딩에 실패했습니다</translation>
    </message>
    <message id="Decoding failed">
        <source></source>
        <translation>디코딩에 실패했습니다</translation>
    </message>
    <message id="Reading the file failed">
        <source></source>
        <translation>파일을 읽지 못했습니다</translation>
    </message>
    <message id="Google isn't configured.">
        <source></source>
        <translation>Google이 설정되어 있지 않습니다.</translation>
    </message>
    <message id="Sign-in was cancelled or failed.">
        <source></source>
        <translation>로그인이 취소되었거나 실패했습니다.</translation>
    </message>
    <message id="Couldn't get calendar access.">
        <source></source>
        <translation>캘린더에 접근하지 못했습니다.</translation>
    </message>
    <message id="Please reconnect your calendar.">
        <source></source>
        <translation>캘린더를 다시 연결하세요.</translation>
    </message>
    <message id="Couldn't load your calendar.">
        <source></source>
        <translation>캘린더를 불러오지 못했습니다.</translation>
    </message>
    <message id="No transcript came back for this recording.">
        <source></source>
        <translation>이 녹음에 대한 전사 결과가 돌아오지 않았습니다.</translation>
    </message>
    <message id="The live transcription ended before anything was heard.">
        <source></source>
        <translation>아무 소리도 들리기 전에 실시간 전사가 끝났습니다.</translation>
    </message>
    <message id="Ombrin was closed before the meeting was transcribed.">
        <source></source>
        <translation>회의가 전사되기 전에 Ombrin이 종료되었습니다.</translation>
    </message>
    <message id="Please check the link and try again.">
        <source></source>
        <translation>링크를 확인하고 다시 시도하세요.</translation>
    </message>
    <message id="Couldn't generate a summary. Please try again.">
        <source></source>
        <translation>요약을 생성하지 못했습니다. 다시 시도하세요.</translation>
    </message>
    <message id="Couldn't generate a summary. Check your connection and try again.">
        <source></source>
        <translation>요약을 생성하지 못했습니다. 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message id="The summary came back empty. Please try again.">
        <source></source>
        <translation>요약이 비어 있는 채로 돌아왔습니다. 다시 시도하세요.</translation>
    </message>
    <message id="This video has no audio track to transcribe.">
        <source></source>
        <translation>이 동영상에는 전사할 오디오 트랙이 없습니다.</translation>
    </message>
    <message id="Produced an empty audio file.">
        <source></source>
        <translation>만들어진 오디오 파일이 비어 있습니다.</translation>
    </message>
    <message id="Export failed.">
        <source></source>
        <translation>내보내기에 실패했습니다.</translation>
    </message>
    <message id="Transcription failed: an unknown error occurred.">
        <source></source>
        <translation>전사에 실패했습니다: 알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message id="This import took too long. Click to try again.">
        <source></source>
        <translation>이 가져오기가 너무 오래 걸렸습니다. 클릭하여 다시 시도하세요.</translation>
    </message>
    <message id="Podcast transcription failed.">
        <source></source>
        <translation>팟캐스트 전사에 실패했습니다.</translation>
    </message>
    <message id="The audio file for this recording is missing, so it can't be transcribed again.">
        <source></source>
        <translation>이 녹음의 오디오 파일이 없어서 다시 전사할 수 없습니다.</translation>
    </message>
    <message id="Processing stopped when Ombrin closed. Click Try Again to transcribe it.">
        <source></source>
        <translation>Ombrin이 종료되어 처리가 중단되었습니다. 전사하려면 다시 시도를 클릭하세요.</translation>
    </message>
    <message id="This recording was cut short when Ombrin closed. Click Try Again to transcribe it.">
        <source></source>
        <translation>Ombrin이 종료되어 이 녹음이 중간에 끊겼습니다. 전사하려면 다시 시도를 클릭하세요.</translation>
    </message>
    <message id="The audio output could not be opened.">
        <source></source>
        <translation>오디오 출력을 열지 못했습니다.</translation>
    </message>
    <message id="The connection closed before the server replied.">
        <source></source>
        <translation>서버가 응답하기 전에 연결이 닫혔습니다.</translation>
    </message>
    <message id="The audio libraries do not match this program.">
        <source></source>
        <translation>오디오 라이브러리가 이 프로그램과 맞지 않습니다.</translation>
    </message>
    <message id="The keyring is locked">
        <source></source>
        <translation>키링이 잠겨 있습니다</translation>
    </message>
    <message id="Transcription failed: %1">
        <source></source>
        <translation>전사에 실패했습니다: %1</translation>
    </message>
    <message id="Server error (%1): %2">
        <source></source>
        <translation>서버 오류(%1): %2</translation>
    </message>
    <message id="Failed to start recording: %1">
        <source></source>
        <translation>녹음을 시작하지 못했습니다: %1</translation>
    </message>
    <message id="The audio file could not be opened. %1">
        <source></source>
        <translation>오디오 파일을 열지 못했습니다. %1</translation>
    </message>
    <message id="Couldn't extract audio from the video. %1">
        <source></source>
        <translation>동영상에서 오디오를 추출하지 못했습니다. %1</translation>
    </message>
    <message id="Couldn’t export Word file. %1">
        <source></source>
        <translation>Word 파일을 내보내지 못했습니다. %1</translation>
    </message>
    <message id="Your recording was %1 — the limit is %2.">
        <source></source>
        <translation>녹음 길이는 %1입니다. 최대 길이는 %2입니다.</translation>
    </message>
    <message id="The extracted audio is too large (%1 MB). The limit is 25 MB — try a shorter clip.">
        <source></source>
        <translation>추출한 오디오가 너무 큽니다(%1MB). 최대 25MB입니다. 더 짧은 클립으로 시도하세요.</translation>
    </message>
    <message id="The file “%1” couldn’t be opened because there is no such file.">
        <source></source>
        <translation>“%1” 파일이 없어서 열 수 없습니다.</translation>
    </message>
    <message id="“%1” couldn’t be copied because an item with the same name already exists.">
        <source></source>
        <translation>같은 이름의 항목이 이미 있어서 “%1”을(를) 복사하지 못했습니다.</translation>
    </message>
    <message id="“%1” couldn’t be copied: %2">
        <source></source>
        <translation>“%1”을(를) 복사하지 못했습니다: %2</translation>
    </message>
    <message id="The file “%1” couldn’t be opened: %2">
        <source></source>
        <translation>“%1” 파일을 열지 못했습니다: %2</translation>
    </message>
    <message id="The file “%1” couldn’t be read: %2">
        <source></source>
        <translation>“%1” 파일을 읽지 못했습니다: %2</translation>
    </message>
    <message id="Could not write %1">
        <source></source>
        <translation>%1을(를) 쓰지 못했습니다</translation>
    </message>
    <message id="The rewritten file could not replace the original (%1).">
        <source></source>
        <translation>다시 쓴 파일로 원본을 바꾸지 못했습니다(%1).</translation>
    </message>
    <message id="The audio libraries could not be loaded: %1">
        <source></source>
        <translation>오디오 라이브러리를 불러오지 못했습니다: %1</translation>
    </message>
    <message id="The audio output stopped (error %1).">
        <source></source>
        <translation>오디오 출력이 멈췄습니다(오류 %1).</translation>
    </message>
    <message id="The audio input could not be opened (error %1).">
        <source></source>
        <translation>오디오 입력을 열지 못했습니다(오류 %1).</translation>
    </message>
    <message id="The file could not be opened as media (%1).">
        <source></source>
        <translation>파일을 미디어로 열지 못했습니다(%1).</translation>
    </message>
    <message id="The file could not be read as media (%1).">
        <source></source>
        <translation>파일을 미디어로 읽지 못했습니다(%1).</translation>
    </message>
    <message id="The audio's sample rate (%1 Hz) is not one audio uses.">
        <source></source>
        <translation>오디오의 샘플링 속도(%1Hz)는 사용할 수 없습니다.</translation>
    </message>
    <message id="The server's reply is not valid JSON (%1).">
        <source></source>
        <translation>서버 응답이 올바른 JSON이 아닙니다(%1).</translation>
    </message>
    <message id="The microphone did not respond.">
        <source></source>
        <translation>마이크가 응답하지 않았습니다.</translation>
    </message>
    <message id="Couldn't open the web browser.">
        <source></source>
        <translation>웹 브라우저를 열지 못했습니다.</translation>
    </message>
    <message id="Couldn’t send your feedback. Please check your connection and try again.">
        <source></source>
        <translation>피드백을 보내지 못했습니다. 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message id="Couldn't send your report. Please check your connection and try again.">
        <source></source>
        <translation>보고서를 보내지 못했습니다. 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message id="Unknown error">
        <source></source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message id="Your data has been deleted from our servers, but the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>데이터는 서버에서 삭제되었지만 이 기기의 노트는 삭제하지 못했습니다. 노트는 아직 남아 있습니다. 다시 시도하세요.</translation>
    </message>
    <message id="Our servers did not accept this device's session, so the deletion there could not be confirmed, and the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>서버가 이 기기의 세션을 받아들이지 않아 서버의 삭제를 확인하지 못했으며, 이 기기의 노트도 삭제하지 못했습니다. 노트는 아직 남아 있습니다. 다시 시도하세요.</translation>
    </message>
    <message id="This device had no session with our servers, so nothing could be deleted there, and the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>이 기기에는 서버 세션이 없어서 서버에서는 아무것도 삭제하지 못했으며, 이 기기의 노트도 삭제하지 못했습니다. 노트는 아직 남아 있습니다. 다시 시도하세요.</translation>
    </message>
    <message id="Could not delete your data. Please check your internet connection and try again.&#xA;&#xA;(%1)">
        <source></source>
        <translation>데이터를 삭제하지 못했습니다. 인터넷 연결을 확인하고 다시 시도하세요.

(%1)</translation>
    </message>
    <message id="Not synced yet">
        <source></source>
        <translation>아직 동기화되지 않음</translation>
    </message>
    <message id="Synced %1">
        <source></source>
        <translation>동기화됨: %1</translation>
    </message>
    <message id="Couldn’t create the text file.">
        <source></source>
        <translation>텍스트 파일을 만들지 못했습니다.</translation>
    </message>
    <message id="Couldn’t create the PDF.">
        <source></source>
        <translation>PDF를 만들지 못했습니다.</translation>
    </message>
    <message id="%1 remaining (30 min limit)">
        <source></source>
        <translation>%1 남음 (최대 30분)</translation>
    </message>
    <message id="This file has no audio to transcribe. It may be empty or not an audio file.">
        <source></source>
        <translation>이 파일에는 텍스트로 변환할 오디오가 없습니다. 비어 있거나 오디오 파일이 아닐 수 있습니다.</translation>
    </message>
    <message id="No audio is coming from the microphone. What was recorded so far is kept — save it now, or wait for the microphone to respond.">
        <source></source>
        <translation>마이크에서 오디오가 들어오지 않습니다. 지금까지 녹음한 내용은 유지됩니다. 지금 저장하거나 마이크가 응답할 때까지 기다리세요.</translation>
    </message>
    <message id="NO AUDIO">
        <source></source>
        <translation>오디오 없음</translation>
    </message>
    <message id="End the recording?">
        <source></source>
        <translation>녹음을 종료할까요?</translation>
    </message>
    <message id="Closing Ombrin ends the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Ombrin을 닫으면 진행 중인 녹음이 종료됩니다. 녹음한 내용을 저장할까요, 아니면 삭제할까요?</translation>
    </message>
    <message id="Small Size">
        <source></source>
        <translation>작은 크기</translation>
    </message>
    <message id="Medium Size">
        <source></source>
        <translation>중간 크기</translation>
    </message>
    <message id="Remove Widget">
        <source></source>
        <translation>위젯 제거</translation>
    </message>
    <message id="Close Now">
        <source></source>
        <translation>지금 닫기</translation>
    </message>
    <message id="Ombrin will close when the meeting is saved and the recording is transcribed.">
        <source></source>
        <translation>회의가 저장되고 녹음이 텍스트로 변환되면 Ombrin이 닫힙니다.</translation>
    </message>
    <message id="Ombrin will close when the meeting is saved.">
        <source></source>
        <translation>회의가 저장되면 Ombrin이 닫힙니다.</translation>
    </message>
    <message id="Ombrin will close when the recording is transcribed.">
        <source></source>
        <translation>녹음이 텍스트로 변환되면 Ombrin이 닫힙니다.</translation>
    </message>
    <message id="End the meeting and the recording?">
        <source></source>
        <translation>회의와 녹음을 종료할까요?</translation>
    </message>
    <message id="Closing Ombrin ends the meeting and the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Ombrin을 닫으면 진행 중인 회의와 녹음이 종료됩니다. 녹음한 내용을 저장할까요, 아니면 삭제할까요?</translation>
    </message>
    <message id="Leaving this screen ends the meeting in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>이 화면을 떠나면 진행 중인 회의가 종료됩니다. 녹음한 내용을 저장할까요, 아니면 삭제할까요?</translation>
    </message>
    <message id="Leaving this screen ends the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>이 화면을 떠나면 진행 중인 녹음이 종료됩니다. 녹음한 내용을 저장할까요, 아니면 삭제할까요?</translation>
    </message>
    <message id="Your notes database couldn’t be opened and was reset. The old database was kept beside it as “%1”.">
        <source></source>
        <translation>노트 데이터베이스를 열 수 없어 초기화했습니다. 이전 데이터베이스는 같은 위치에 ‘%1’ 이름으로 보관되어 있습니다.</translation>
    </message>
    <message id="Aprox &lt; 1 min">
        <source></source>
        <translation>약 1분 미만</translation>
    </message>
    <message id="Enjoy Summary">
        <source></source>
        <translation>요약 보기</translation>
    </message>
    <message id="a few minutes">
        <source></source>
        <translation>몇 분</translation>
    </message>
    <message id="View Note">
        <source></source>
        <translation>노트 보기</translation>
    </message>
    <message id="Uploading...">
        <source></source>
        <translation>업로드 중…</translation>
    </message>
    <message id="Transcribing">
        <source></source>
        <translation>전사 중</translation>
    </message>
    <message id="Identifying Speakers">
        <source></source>
        <translation>화자 식별 중</translation>
    </message>
    <message id="Choosing best template">
        <source></source>
        <translation>최적의 템플릿 선택 중</translation>
    </message>
    <message id="Summarizing">
        <source></source>
        <translation>요약 중</translation>
    </message>
    <message id="Finishing Up...">
        <source></source>
        <translation>마무리 중…</translation>
    </message>
    <message id="Speaker">
        <source></source>
        <translation>화자</translation>
    </message>
    <message id="Speaker %1">
        <source></source>
        <translation>화자 %1</translation>
    </message>
    <message id="The server refused the connection.">
        <source></source>
        <translation>서버가 연결을 거부했습니다.</translation>
    </message>
    <message id="A secure connection to the server could not be made.">
        <source></source>
        <translation>서버와 보안 연결을 설정할 수 없습니다.</translation>
    </message>
    <message id="The internet connection appears to be offline.">
        <source></source>
        <translation>인터넷 연결이 오프라인 상태인 것 같습니다.</translation>
    </message>
    <message id="The server “%1” could not be found. Check your internet connection.">
        <source></source>
        <translation>서버 “%1”을(를) 찾을 수 없습니다. 인터넷 연결을 확인해 주세요.</translation>
    </message>
    <message id="Preparing audio…">
        <source></source>
        <translation>오디오 준비 중…</translation>
    </message>
    <message id="Nothing was recorded: no sound came from the microphone. Check that it is connected, switched on and not muted, then try again.">
        <source></source>
        <translation>녹음된 내용이 없습니다. 마이크에서 소리가 들어오지 않았습니다. 마이크가 연결되어 있고 켜져 있으며 음소거되지 않았는지 확인한 다음 다시 시도하세요.</translation>
    </message>
    <message id="No microphone was found. Connect a microphone, or choose one as the input device in your desktop's sound settings, then try again.">
        <source></source>
        <translation>마이크를 찾을 수 없습니다. 마이크를 연결하거나 데스크톱의 사운드 설정에서 입력 장치로 선택한 다음 다시 시도하세요.</translation>
    </message>
    <message id="Nothing was saved: the disk took none of the recording (it may be full). Free some space, then try again.">
        <source></source>
        <translation>아무것도 저장되지 않았습니다. 디스크에 녹음을 전혀 저장하지 못했습니다(가득 찼을 수 있습니다). 공간을 확보한 후 다시 시도하세요.</translation>
    </message>
    <message id="The disk stopped taking the recording (it may be full). What was saved until then is kept — save it now.">
        <source></source>
        <translation>디스크에 더 이상 녹음을 저장할 수 없습니다(가득 찼을 수 있습니다). 그때까지 저장된 내용은 남아 있으니 지금 저장하세요.</translation>
    </message>
    <message id="DISK ERROR">
        <source></source>
        <translation>디스크 오류</translation>
    </message>
    <message id="The disk did not take a new recording (it may be full or read-only).">
        <source></source>
        <translation>디스크에 새 녹음을 만들 수 없습니다(가득 찼거나 읽기 전용일 수 있습니다).</translation>
    </message>
    <message id="Folder Name">
        <source></source>
        <translation>폴더 이름</translation>
    </message>
    <message id="NOT RECORDING">
        <source></source>
        <translation>녹음 안 함</translation>
    </message>
    <message id="The audio of this recording was lost: it had not reached the disk when Ombrin closed.">
        <source></source>
        <translation>이 녹음의 오디오가 손실되었습니다. Ombrin이 닫힐 때 아직 디스크에 기록되지 않았습니다.</translation>
    </message>
    <message id="The conversion was stopped.">
        <source></source>
        <translation>변환이 중지되었습니다.</translation>
    </message>
    <message id="The disk took none of the meeting's audio (it may be full), and nothing more is recorded. Done saves the transcript so far, without audio.">
        <source></source>
        <translation>디스크에 회의 오디오를 전혀 저장하지 못했습니다(가득 찼을 수 있습니다). 더 이상 녹음되지 않습니다. ‘완료’를 누르면 지금까지의 전사 내용이 오디오 없이 저장됩니다.</translation>
    </message>
    <message id="Transcription failed — the audio was lost">
        <source></source>
        <translation>전사 실패 — 오디오가 손실되었습니다</translation>
    </message>
    <message id="Your recording is still being written to the disk. Keep Ombrin open until it is saved; transcription starts then.">
        <source></source>
        <translation>녹음이 아직 디스크에 기록되는 중입니다. 저장될 때까지 Ombrin을 열어 두세요. 저장되면 전사가 시작됩니다.</translation>
    </message>
    <message id="Ombrin is still finishing a recording on the disk. It will start as soon as the disk answers.">
        <source></source>
        <translation>Ombrin이 아직 녹음을 디스크에 기록하고 있습니다. 디스크가 응답하면 바로 시작됩니다.</translation>
    </message>
    <message id="Ombrin is already open but does not answer yet. It will come forward as soon as it does.">
        <source></source>
        <translation>Ombrin이 이미 열려 있지만 아직 응답하지 않습니다. 응답하면 바로 앞으로 나타납니다.</translation>
    </message>
    <message id="Ombrin is still finishing a recording on the disk and could not start. Try again once the disk answers.">
        <source></source>
        <translation>Ombrin이 아직 녹음을 디스크에 기록하고 있어 시작할 수 없었습니다. 디스크가 응답하면 다시 시도하세요.</translation>
    </message>
    <message id="Ombrin is already open but did not answer. Try again in a moment.">
        <source></source>
        <translation>Ombrin이 이미 열려 있지만 응답하지 않았습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message id="The copy was stopped.">
        <source></source>
        <translation>복사가 중지되었습니다.</translation>
    </message>
    <message id="Ombrin will close when the recording is saved.">
        <source></source>
        <translation>녹음이 저장되면 Ombrin이 닫힙니다.</translation>
    </message>
    <message id="The file “%1” changed while it was being sent.">
        <source></source>
        <translation>“%1” 파일이 보내는 중에 변경되었습니다.</translation>
    </message>
    <message id="Still being written to the disk…">
        <source></source>
        <translation>아직 디스크에 기록하는 중…</translation>
    </message>
    <message id="Ombrin is still closing. It will start as soon as it has closed.">
        <source></source>
        <translation>Ombrin이 아직 종료되는 중입니다. 종료되면 바로 시작됩니다.</translation>
    </message>
    <message id="Ombrin is still closing and could not start. Try again in a moment.">
        <source></source>
        <translation>Ombrin이 아직 종료되는 중이라 시작할 수 없었습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message id="The audio after a damaged part of the file could not be read">
        <source></source>
        <translation>파일의 손상된 부분 뒤의 오디오를 읽을 수 없습니다</translation>
    </message>
    <message id="The file holds data that may be audio, but none of it could be read.">
        <source></source>
        <translation>파일에 오디오일 수 있는 데이터가 있지만 아무것도 읽을 수 없습니다.</translation>
    </message>
</context>
</TS>
