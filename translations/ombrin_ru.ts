<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="Ombrin">
        <source></source>
        <translation>Ombrin</translation>
    </message>
    <message id="Anything with a voice becomes a note.">
        <source></source>
        <translation>Всё, что звучит голосом, становится заметкой.</translation>
    </message>
    <message id="Continue with email">
        <source></source>
        <translation>Продолжить с электронной почтой</translation>
    </message>
    <message id="Continue as guest">
        <source></source>
        <translation>Продолжить как гость</translation>
    </message>
    <message id="Privacy Policy">
        <source></source>
        <translation>Политику конфиденциальности</translation>
    </message>
    <message id="Change">
        <source></source>
        <translation>Изменить</translation>
    </message>
    <message id="What's your email?">
        <source></source>
        <translation>Ваш адрес электронной почты?</translation>
    </message>
    <message id="We'll check if you already have an account or help you create one.">
        <source></source>
        <translation>Мы проверим, есть ли у вас аккаунт, или поможем его создать.</translation>
    </message>
    <message id="Email address">
        <source></source>
        <translation>Адрес электронной почты</translation>
    </message>
    <message id="Enter your email">
        <source></source>
        <translation>Введите адрес электронной почты</translation>
    </message>
    <message id="Welcome — let's set&#xA;up your account">
        <source></source>
        <translation>Добро пожаловать — давайте
настроим ваш аккаунт</translation>
    </message>
    <message id="First name">
        <source></source>
        <translation>Имя</translation>
    </message>
    <message id="Enter your first name">
        <source></source>
        <translation>Введите имя</translation>
    </message>
    <message id="Password">
        <source></source>
        <translation>Пароль</translation>
    </message>
    <message id="We'll email you a 6-digit code to confirm this address.">
        <source></source>
        <translation>Мы отправим на почту 6-значный код для подтверждения этого адреса.</translation>
    </message>
    <message id="Confirm your email">
        <source></source>
        <translation>Подтвердите адрес почты</translation>
    </message>
    <message id="Your 6-digit code">
        <source></source>
        <translation>Ваш 6-значный код</translation>
    </message>
    <message id="Send a new code">
        <source></source>
        <translation>Отправить новый код</translation>
    </message>
    <message id="Your Ombrin account is ready.">
        <source></source>
        <translation>Ваш аккаунт Ombrin готов.</translation>
    </message>
    <message id="You can manage your account anytime in Settings.">
        <source></source>
        <translation>Управлять аккаунтом можно в любое время в настройках.</translation>
    </message>
    <message id="Welcome back, %1">
        <source></source>
        <translation>С возвращением, %1</translation>
    </message>
    <message id="Welcome back">
        <source></source>
        <translation>С возвращением</translation>
    </message>
    <message id="You're all set, %1">
        <source></source>
        <translation>Всё готово, %1</translation>
    </message>
    <message id="Continue with Google">
        <source></source>
        <translation>Продолжить с Google</translation>
    </message>
    <message id="Continue conversation">
        <source></source>
        <translation>Продолжить разговор</translation>
    </message>
    <message id="Send">
        <source></source>
        <translation>Отправить</translation>
    </message>
    <message id="New tool">
        <source></source>
        <translation>Новый инструмент</translation>
    </message>
    <message id="AI Tools">
        <source></source>
        <translation>Инструменты ИИ</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Закрыть</translation>
    </message>
    <message id="Clear conversation">
        <source></source>
        <translation>Очистить разговор</translation>
    </message>
    <message id="Ask anything about this transcript…">
        <source></source>
        <translation>Спросите что угодно об этой расшифровке…</translation>
    </message>
    <message id="Star the actions you use most and they'll show up here.">
        <source></source>
        <translation>Отметьте звёздочкой действия, которыми пользуетесь чаще всего, и они появятся здесь.</translation>
    </message>
    <message id="More languages…">
        <source></source>
        <translation>Другие языки…</translation>
    </message>
    <message id="Create your own AI tool">
        <source></source>
        <translation>Создайте свой инструмент ИИ</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>Изменить</translation>
    </message>
    <message id="Remove from Favorites">
        <source></source>
        <translation>Убрать из избранного</translation>
    </message>
    <message id="Add to Favorites">
        <source></source>
        <translation>Добавить в избранное</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>Удалить</translation>
    </message>
    <message id="Delete “%1”?">
        <source></source>
        <translation>Удалить «%1»?</translation>
    </message>
    <message id="This can't be undone.">
        <source></source>
        <translation>Это действие нельзя отменить.</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>Отмена</translation>
    </message>
    <message id="Clear this conversation?">
        <source></source>
        <translation>Очистить этот разговор?</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>Очистить</translation>
    </message>
    <message id="More options">
        <source></source>
        <translation>Другие параметры</translation>
    </message>
    <message id="Templates">
        <source></source>
        <translation>Шаблоны</translation>
    </message>
    <message id="Tell the AI exactly what to do with the transcript…">
        <source></source>
        <translation>Опишите ИИ, что именно сделать с расшифровкой…</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Сохранить</translation>
    </message>
    <message id="Edit AI Tool">
        <source></source>
        <translation>Изменить инструмент ИИ</translation>
    </message>
    <message id="New AI Tool">
        <source></source>
        <translation>Новый инструмент ИИ</translation>
    </message>
    <message id="View Privacy Policy">
        <source></source>
        <translation>Открыть политику конфиденциальности</translation>
    </message>
    <message id="I Understand">
        <source></source>
        <translation>Понятно</translation>
    </message>
    <message id="How Ombrin Handles Your Audio">
        <source></source>
        <translation>Как Ombrin обращается с вашим аудио</translation>
    </message>
    <message id="To transcribe your voice and power AI features, Ombrin sends your audio recordings and transcripts to OpenAI for processing. Ombrin never sends your name, email, or account details along with your audio — and creating an account is optional. OpenAI does not use this data to train its models and deletes it within 30 days. Your notes are stored on your device, and you can delete all your data anytime in Settings.">
        <source></source>
        <translation>Чтобы расшифровывать вашу речь и обеспечивать работу функций ИИ, Ombrin отправляет аудиозаписи и расшифровки на обработку в OpenAI. Ombrin никогда не передаёт вместе с аудио ваше имя, адрес почты или данные аккаунта, а создавать аккаунт не обязательно. OpenAI не использует эти данные для обучения своих моделей и удаляет их в течение 30 дней. Ваши заметки хранятся на вашем устройстве, и вы можете удалить все свои данные в любое время в настройках.</translation>
    </message>
    <message id="Select a note">
        <source></source>
        <translation>Выберите заметку</translation>
    </message>
    <message id="Choose a note from the list, or record something new.">
        <source></source>
        <translation>Выберите заметку в списке или запишите что-нибудь новое.</translation>
    </message>
    <message id="Storage Problem">
        <source></source>
        <translation>Проблема с хранилищем</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>ОК</translation>
    </message>
    <message id="How's Ombrin working for you?">
        <source></source>
        <translation>Как вам Ombrin?</translation>
    </message>
    <message id="Loving it">
        <source></source>
        <translation>Очень нравится</translation>
    </message>
    <message id="Could be better">
        <source></source>
        <translation>Могло быть лучше</translation>
    </message>
    <message id="Record">
        <source></source>
        <translation>Запись</translation>
    </message>
    <message id="Quick voice note">
        <source></source>
        <translation>Быстрая голосовая заметка</translation>
    </message>
    <message id="Live meeting">
        <source></source>
        <translation>Живая встреча</translation>
    </message>
    <message id="Real-time transcript with speakers">
        <source></source>
        <translation>Живая расшифровка с участниками</translation>
    </message>
    <message id="Import">
        <source></source>
        <translation>Импорт</translation>
    </message>
    <message id="Audio, video, podcasts &amp; links">
        <source></source>
        <translation>Аудио, видео, подкасты и ссылки</translation>
    </message>
    <message id="Home">
        <source></source>
        <translation>Главная</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>Настройки</translation>
    </message>
    <message id="Answer length">
        <source></source>
        <translation>Длина ответа</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Копировать</translation>
    </message>
    <message id="Share">
        <source></source>
        <translation>Поделиться</translation>
    </message>
    <message id="Conversation">
        <source></source>
        <translation>Разговор</translation>
    </message>
    <message id="Thinking...">
        <source></source>
        <translation>Думаю...</translation>
    </message>
    <message id="How can I help you?">
        <source></source>
        <translation>Чем могу помочь?</translation>
    </message>
    <message id="Error">
        <source></source>
        <translation>Ошибка</translation>
    </message>
    <message id="Something went wrong">
        <source></source>
        <translation>Что-то пошло не так</translation>
    </message>
    <message id="Clear conversation?">
        <source></source>
        <translation>Очистить разговор?</translation>
    </message>
    <message id="This cannot be undone.">
        <source></source>
        <translation>Это действие нельзя отменить.</translation>
    </message>
    <message id="Translate To">
        <source></source>
        <translation>Перевести на</translation>
    </message>
    <message id="Auto-Detect Language">
        <source></source>
        <translation>Определять язык автоматически</translation>
    </message>
    <message id="Preferred">
        <source></source>
        <translation>Предпочтительные</translation>
    </message>
    <message id="All Languages">
        <source></source>
        <translation>Все языки</translation>
    </message>
    <message id="Add to Ombrin">
        <source></source>
        <translation>Добавить в Ombrin</translation>
    </message>
    <message id="Coming soon">
        <source></source>
        <translation>Скоро</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>Сегодня</translation>
    </message>
    <message id="Yesterday">
        <source></source>
        <translation>Вчера</translation>
    </message>
    <message id="All">
        <source></source>
        <translation>Все</translation>
    </message>
    <message id="Edit Folder">
        <source></source>
        <translation>Изменить папку</translation>
    </message>
    <message id="Delete Folder">
        <source></source>
        <translation>Удалить папку</translation>
    </message>
    <message id="e.g. Work Meetings">
        <source></source>
        <translation>напр. Рабочие встречи</translation>
    </message>
    <message id="This video has no captions in your language. Choose one:">
        <source></source>
        <translation>У этого видео нет субтитров на вашем языке. Выберите язык:</translation>
    </message>
    <message id="This video doesn't have captions we can use. Try another video.">
        <source></source>
        <translation>У этого видео нет подходящих субтитров. Попробуйте другое видео.</translation>
    </message>
    <message id="Ombrin is busy right now. Please try again in a moment.">
        <source></source>
        <translation>Ombrin сейчас занят. Попробуйте ещё раз чуть позже.</translation>
    </message>
    <message id="This is taking longer than expected. Check your connection and try again.">
        <source></source>
        <translation>Это занимает больше времени, чем ожидалось. Проверьте подключение и попробуйте ещё раз.</translation>
    </message>
    <message id="Couldn't reach Ombrin. Check your connection and try again.">
        <source></source>
        <translation>Не удалось связаться с Ombrin. Проверьте подключение и попробуйте ещё раз.</translation>
    </message>
    <message id="Move to Folder">
        <source></source>
        <translation>Переместить в папку</translation>
    </message>
    <message id="All Notes">
        <source></source>
        <translation>Все заметки</translation>
    </message>
    <message id="New Folder">
        <source></source>
        <translation>Новая папка</translation>
    </message>
    <message id="%1 · %2">
        <source></source>
        <translation>%1 · %2</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>Назад</translation>
    </message>
    <message id="Transcribing…">
        <source></source>
        <translation>Расшифровка…</translation>
    </message>
    <message id="Transcribing… about a minute">
        <source></source>
        <translation>Расшифровка… около минуты</translation>
    </message>
    <message id="Transcribing… a few minutes">
        <source></source>
        <translation>Расшифровка… несколько минут</translation>
    </message>
    <message id="Transcribing… this may take several minutes">
        <source></source>
        <translation>Расшифровка… это может занять несколько минут</translation>
    </message>
    <message id="· Taking longer than usual…">
        <source></source>
        <translation>· Дольше, чем обычно…</translation>
    </message>
    <message id="· %1">
        <source></source>
        <translation>· %1</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>Заметки</translation>
    </message>
    <message id="Search notes &amp; transcripts">
        <source></source>
        <translation>Поиск по заметкам и расшифровкам</translation>
    </message>
    <message id="No recordings in this folder">
        <source></source>
        <translation>В этой папке нет записей</translation>
    </message>
    <message id="Move recordings here, or record a new one.">
        <source></source>
        <translation>Переместите сюда записи или сделайте новую.</translation>
    </message>
    <message id="No recordings yet">
        <source></source>
        <translation>Записей пока нет</translation>
    </message>
    <message id="Movies">
        <source></source>
        <translation>Видео</translation>
    </message>
    <message id="Audio">
        <source></source>
        <translation>Аудио</translation>
    </message>
    <message id="Upload video">
        <source></source>
        <translation>Загрузить видео</translation>
    </message>
    <message id="Upload audio">
        <source></source>
        <translation>Загрузить аудио</translation>
    </message>
    <message id="An unknown error occurred">
        <source></source>
        <translation>Произошла неизвестная ошибка</translation>
    </message>
    <message id="Rename Note">
        <source></source>
        <translation>Переименовать заметку</translation>
    </message>
    <message id="Enter a new name for this note">
        <source></source>
        <translation>Введите новое название заметки</translation>
    </message>
    <message id="Note title">
        <source></source>
        <translation>Название заметки</translation>
    </message>
    <message id="Delete Folder?">
        <source></source>
        <translation>Удалить папку?</translation>
    </message>
    <message id="Notes in this folder will be moved to All Notes.">
        <source></source>
        <translation>Заметки из этой папки будут перемещены во «Все заметки».</translation>
    </message>
    <message id="Rename">
        <source></source>
        <translation>Переименовать</translation>
    </message>
    <message id="Share as">
        <source></source>
        <translation>Поделиться как</translation>
    </message>
    <message id="Copy Transcript">
        <source></source>
        <translation>Копировать расшифровку</translation>
    </message>
    <message id="Reconnecting…">
        <source></source>
        <translation>Переподключение…</translation>
    </message>
    <message id="The connection dropped, so we're saving your meeting from the recording. Hang tight — nothing is lost.">
        <source></source>
        <translation>Соединение прервалось, поэтому мы сохраняем встречу из записи. Подождите немного — ничего не потеряно.</translation>
    </message>
    <message id="Discard">
        <source></source>
        <translation>Отбросить</translation>
    </message>
    <message id="Stop and save">
        <source></source>
        <translation>Остановить и сохранить</translation>
    </message>
    <message id="Listening…">
        <source></source>
        <translation>Слушаю…</translation>
    </message>
    <message id="Start talking — the transcript will appear here, with each speaker labeled.">
        <source></source>
        <translation>Начните говорить — расшифровка появится здесь, с подписью каждого участника.</translation>
    </message>
    <message id="Couldn't start live transcription">
        <source></source>
        <translation>Не удалось запустить расшифровку в реальном времени</translation>
    </message>
    <message id="Rename speaker">
        <source></source>
        <translation>Переименовать участника</translation>
    </message>
    <message id="Name (e.g. Maya)">
        <source></source>
        <translation>Имя (напр. Майя)</translation>
    </message>
    <message id="This name is used everywhere in this note.">
        <source></source>
        <translation>Это имя используется во всей заметке.</translation>
    </message>
    <message id="Meeting">
        <source></source>
        <translation>Встреча</translation>
    </message>
    <message id="Couldn't join the meeting">
        <source></source>
        <translation>Не удалось подключиться к встрече</translation>
    </message>
    <message id="The transcript appears here once people start talking. Ombrin is visible in the participant list as “Ombrin Notetaker.”">
        <source></source>
        <translation>Расшифровка появится здесь, когда участники начнут говорить. В списке участников Ombrin отображается как «Ombrin Notetaker».</translation>
    </message>
    <message id="Join">
        <source></source>
        <translation>Подключиться</translation>
    </message>
    <message id="Connect Google Calendar">
        <source></source>
        <translation>Подключить Google Календарь</translation>
    </message>
    <message id="Join a meeting">
        <source></source>
        <translation>Подключиться к встрече</translation>
    </message>
    <message id="FROM YOUR CALENDAR">
        <source></source>
        <translation>ИЗ ВАШЕГО КАЛЕНДАРЯ</translation>
    </message>
    <message id="Loading your meetings…">
        <source></source>
        <translation>Загрузка встреч…</translation>
    </message>
    <message id="No upcoming meetings with a video link in the next 7 days.">
        <source></source>
        <translation>В ближайшие 7 дней нет встреч со ссылкой на видеозвонок.</translation>
    </message>
    <message id="Disconnect calendar">
        <source></source>
        <translation>Отключить календарь</translation>
    </message>
    <message id="OR PASTE A LINK">
        <source></source>
        <translation>ИЛИ ВСТАВЬТЕ ССЫЛКУ</translation>
    </message>
    <message id="Join meeting">
        <source></source>
        <translation>Подключиться к встрече</translation>
    </message>
    <message id="Ombrin joins as “Ombrin Notetaker” — everyone in the meeting can see it's there.">
        <source></source>
        <translation>Ombrin подключается как «Ombrin Notetaker» — все участники видят, что он на встрече.</translation>
    </message>
    <message id="Automatic">
        <source></source>
        <translation>Автоматически</translation>
    </message>
    <message id="Detect any language (recommended)">
        <source></source>
        <translation>Определять любой язык (рекомендуется)</translation>
    </message>
    <message id="Meeting languages">
        <source></source>
        <translation>Языки встречи</translation>
    </message>
    <message id="Ombrin detects any language automatically — you don't need to know them in advance. Only if similar languages get mixed up (like Japanese and Chinese) does picking the ones you expect help keep them apart.">
        <source></source>
        <translation>Ombrin определяет любой язык автоматически — знать их заранее не нужно. Выбрать ожидаемые языки стоит только тогда, когда похожие языки путаются (например, японский и китайский).</translation>
    </message>
    <message id="OR PICK SPECIFIC LANGUAGES">
        <source></source>
        <translation>ИЛИ ВЫБЕРИТЕ КОНКРЕТНЫЕ ЯЗЫКИ</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>Пауза</translation>
    </message>
    <message id="Play">
        <source></source>
        <translation>Воспроизвести</translation>
    </message>
    <message id="Skip forward 15 seconds">
        <source></source>
        <translation>Вперёд на 15 секунд</translation>
    </message>
    <message id="Skip back 15 seconds">
        <source></source>
        <translation>Назад на 15 секунд</translation>
    </message>
    <message id="Regenerating…">
        <source></source>
        <translation>Создаём заново…</translation>
    </message>
    <message id="Generating summary…">
        <source></source>
        <translation>Создаём сводку…</translation>
    </message>
    <message id="Playback speed">
        <source></source>
        <translation>Скорость воспроизведения</translation>
    </message>
    <message id="Share or export">
        <source></source>
        <translation>Поделиться или экспортировать</translation>
    </message>
    <message id="Actions">
        <source></source>
        <translation>Действия</translation>
    </message>
    <message id="Copy Summary">
        <source></source>
        <translation>Копировать сводку</translation>
    </message>
    <message id="Copy Translation">
        <source></source>
        <translation>Копировать перевод</translation>
    </message>
    <message id="Delete Note">
        <source></source>
        <translation>Удалить заметку</translation>
    </message>
    <message id="Tools">
        <source></source>
        <translation>Инструменты</translation>
    </message>
    <message id="It is safe to leave. We'll notify you when it's ready.">
        <source></source>
        <translation>Можно уйти с этого экрана. Мы сообщим, когда всё будет готово.</translation>
    </message>
    <message id="Transcription failed">
        <source></source>
        <translation>Не удалось расшифровать</translation>
    </message>
    <message id="Your audio is saved.">
        <source></source>
        <translation>Ваше аудио сохранено.</translation>
    </message>
    <message id="Try Again">
        <source></source>
        <translation>Повторить</translation>
    </message>
    <message id="Length">
        <source></source>
        <translation>Длина</translation>
    </message>
    <message id="Regenerate">
        <source></source>
        <translation>Создать заново</translation>
    </message>
    <message id="Preparing your summary…">
        <source></source>
        <translation>Готовим сводку…</translation>
    </message>
    <message id="No summary yet">
        <source></source>
        <translation>Сводки пока нет</translation>
    </message>
    <message id="Generate an AI summary of this note.">
        <source></source>
        <translation>Создайте сводку этой заметки с помощью ИИ.</translation>
    </message>
    <message id="Generate Summary">
        <source></source>
        <translation>Создать сводку</translation>
    </message>
    <message id="Translate">
        <source></source>
        <translation>Перевести</translation>
    </message>
    <message id="Transcript">
        <source></source>
        <translation>Расшифровка</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>Готово</translation>
    </message>
    <message id="Ask AI about this transcript…">
        <source></source>
        <translation>Спросите ИИ об этой расшифровке…</translation>
    </message>
    <message id="Ask AI about this transcript">
        <source></source>
        <translation>Спросить ИИ об этой расшифровке</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Продолжить</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>Пропустить</translation>
    </message>
    <message id="now">
        <source></source>
        <translation>сейчас</translation>
    </message>
    <message id="Your note is ready — “Launch Planning”">
        <source></source>
        <translation>Ваша заметка готова — «Планирование запуска»</translation>
    </message>
    <message id="Enable notifications">
        <source></source>
        <translation>Включить уведомления</translation>
    </message>
    <message id="Not now">
        <source></source>
        <translation>Не сейчас</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>Система</translation>
    </message>
    <message id="Languages">
        <source></source>
        <translation>Языки</translation>
    </message>
    <message id="Get help">
        <source></source>
        <translation>Получить помощь</translation>
    </message>
    <message id="Include your Device ID when contacting support — it helps us find your data without any personal info.">
        <source></source>
        <translation>Укажите ID устройства, когда обращаетесь в поддержку, — так мы найдём ваши данные без каких-либо личных сведений.</translation>
    </message>
    <message id="Contact support">
        <source></source>
        <translation>Связаться с поддержкой</translation>
    </message>
    <message id="Device ID">
        <source></source>
        <translation>ID устройства</translation>
    </message>
    <message id="Legal">
        <source></source>
        <translation>Правовая информация</translation>
    </message>
    <message id="Terms of Service">
        <source></source>
        <translation>Условия обслуживания</translation>
    </message>
    <message id="Quality">
        <source></source>
        <translation>Качество</translation>
    </message>
    <message id="Behavior">
        <source></source>
        <translation>Поведение</translation>
    </message>
    <message id="Haptic Feedback">
        <source></source>
        <translation>Тактильный отклик</translation>
    </message>
    <message id="Vibrate on record start/stop">
        <source></source>
        <translation>Вибрация при начале и остановке записи</translation>
    </message>
    <message id="Delete Everything">
        <source></source>
        <translation>Удалить всё</translation>
    </message>
    <message id="Share Ombrin">
        <source></source>
        <translation>Поделиться Ombrin</translation>
    </message>
    <message id="Rate Ombrin">
        <source></source>
        <translation>Оценить Ombrin</translation>
    </message>
    <message id="Preferences">
        <source></source>
        <translation>Параметры</translation>
    </message>
    <message id="Theme">
        <source></source>
        <translation>Тема</translation>
    </message>
    <message id="App Language">
        <source></source>
        <translation>Язык приложения</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>Язык</translation>
    </message>
    <message id="Summary language">
        <source></source>
        <translation>Язык сводки</translation>
    </message>
    <message id="Data">
        <source></source>
        <translation>Данные</translation>
    </message>
    <message id="Recording">
        <source></source>
        <translation>Запись</translation>
    </message>
    <message id="Storage">
        <source></source>
        <translation>Хранилище</translation>
    </message>
    <message id="Support">
        <source></source>
        <translation>Поддержка</translation>
    </message>
    <message id="Share feedback">
        <source></source>
        <translation>Оставить отзыв</translation>
    </message>
    <message id="Report a bug">
        <source></source>
        <translation>Сообщить об ошибке</translation>
    </message>
    <message id="Help Center">
        <source></source>
        <translation>Справочный центр</translation>
    </message>
    <message id="Account">
        <source></source>
        <translation>Аккаунт</translation>
    </message>
    <message id="Permanently removes all your notes, transcripts, and usage history from this device and our servers. This cannot be undone. Your Device ID for support requests is in Help Center.">
        <source></source>
        <translation>Безвозвратно удаляет все ваши заметки, расшифровки и историю использования с этого устройства и наших серверов. Это действие нельзя отменить. ID устройства для обращений в поддержку находится в справочном центре.</translation>
    </message>
    <message id="Delete All My Data">
        <source></source>
        <translation>Удалить все мои данные</translation>
    </message>
    <message id="Back up &amp; sync notes">
        <source></source>
        <translation>Резервное копирование и синхронизация заметок</translation>
    </message>
    <message id="Transcripts and summaries only — audio stays on this device">
        <source></source>
        <translation>Только расшифровки и сводки — аудио остаётся на этом устройстве</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>Синхронизация…</translation>
    </message>
    <message id="Sync Now">
        <source></source>
        <translation>Синхронизировать</translation>
    </message>
    <message id="Sign out of Ombrin?">
        <source></source>
        <translation>Выйти из Ombrin?</translation>
    </message>
    <message id="Your notes stay on this device. This device continues as a guest.">
        <source></source>
        <translation>Ваши заметки останутся на этом устройстве. Устройство продолжит работу в гостевом режиме.</translation>
    </message>
    <message id="Sign Out">
        <source></source>
        <translation>Выйти</translation>
    </message>
    <message id="Delete all your data?">
        <source></source>
        <translation>Удалить все ваши данные?</translation>
    </message>
    <message id="This will permanently delete:&#xA;&#xA;• All your notes and transcripts on this device&#xA;• Your anonymous account and usage history on our servers&#xA;&#xA;This cannot be undone.">
        <source></source>
        <translation>Будут безвозвратно удалены:

• Все ваши заметки и расшифровки на этом устройстве
• Ваш анонимный аккаунт и история использования на наших серверах

Это действие нельзя отменить.</translation>
    </message>
    <message id="Data Deleted">
        <source></source>
        <translation>Данные удалены</translation>
    </message>
    <message id="Could Not Delete">
        <source></source>
        <translation>Не удалось удалить</translation>
    </message>
    <message id="Link Copied">
        <source></source>
        <translation>Ссылка скопирована</translation>
    </message>
    <message id="The Ombrin web address is on the clipboard. Paste it anywhere to share it.">
        <source></source>
        <translation>Адрес сайта Ombrin скопирован в буфер обмена. Вставьте его куда угодно, чтобы поделиться.</translation>
    </message>
    <message id="The language your AI summaries are written in. “Match recording” uses whatever language was spoken or imported — pick a specific language to always get summaries in it.">
        <source></source>
        <translation>Язык, на котором ИИ пишет сводки. «Как в записи» — язык речи или импортированного файла; выберите конкретный язык, чтобы всегда получать сводки на нём.</translation>
    </message>
    <message id="Sync Theme">
        <source></source>
        <translation>Синхронизировать тему</translation>
    </message>
    <message id="Sync your theme across devices">
        <source></source>
        <translation>Одна тема на всех ваших устройствах</translation>
    </message>
    <message id="Dark Mode">
        <source></source>
        <translation>Тёмный режим</translation>
    </message>
    <message id="Use a dark appearance for Ombrin">
        <source></source>
        <translation>Тёмное оформление Ombrin</translation>
    </message>
    <message id="Search languages">
        <source></source>
        <translation>Поиск языков</translation>
    </message>
    <message id="Share AI Result">
        <source></source>
        <translation>Поделиться результатом ИИ</translation>
    </message>
    <message id="Generating Word file…">
        <source></source>
        <translation>Создаём файл Word…</translation>
    </message>
    <message id="Export Failed">
        <source></source>
        <translation>Не удалось экспортировать</translation>
    </message>
    <message id="Save As…">
        <source></source>
        <translation>Сохранить как…</translation>
    </message>
    <message id="Open With Default App">
        <source></source>
        <translation>Открыть в приложении по умолчанию</translation>
    </message>
    <message id="%n messages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n сообщение</numerusform>
            <numerusform>%n сообщения</numerusform>
            <numerusform>%n сообщений</numerusform>
        </translation>
    </message>
    <message id="%n notes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n заметка</numerusform>
            <numerusform>%n заметки</numerusform>
            <numerusform>%n заметок</numerusform>
        </translation>
    </message>
    <message id="Favorites">
        <source></source>
        <translation>Избранное</translation>
    </message>
    <message id="Summary">
        <source></source>
        <translation>Сводка</translation>
    </message>
    <message id="Rewrite">
        <source></source>
        <translation>Переписать</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>Спросить</translation>
    </message>
    <message id="Custom">
        <source></source>
        <translation>Свои</translation>
    </message>
    <message id="Click + to add instructions">
        <source></source>
        <translation>Нажмите +, чтобы добавить инструкции</translation>
    </message>
    <message id="Professional">
        <source></source>
        <translation>Деловой</translation>
    </message>
    <message id="Polished and work-ready">
        <source></source>
        <translation>Выверенный и готовый к работе</translation>
    </message>
    <message id="Casual">
        <source></source>
        <translation>Непринуждённый</translation>
    </message>
    <message id="Relaxed and conversational">
        <source></source>
        <translation>Лёгкий и разговорный</translation>
    </message>
    <message id="Concise">
        <source></source>
        <translation>Краткий</translation>
    </message>
    <message id="Brief, no fluff">
        <source></source>
        <translation>Коротко, без воды</translation>
    </message>
    <message id="Descriptive">
        <source></source>
        <translation>Описательный</translation>
    </message>
    <message id="Rich and detailed">
        <source></source>
        <translation>Насыщенный и подробный</translation>
    </message>
    <message id="Technical">
        <source></source>
        <translation>Технический</translation>
    </message>
    <message id="Precise and domain-accurate">
        <source></source>
        <translation>Точный, с верной терминологией</translation>
    </message>
    <message id="Formal email">
        <source></source>
        <translation>Официальное письмо</translation>
    </message>
    <message id="Email-ready and formal">
        <source></source>
        <translation>Официально и готово к отправке</translation>
    </message>
    <message id="Academic">
        <source></source>
        <translation>Академический</translation>
    </message>
    <message id="Scholarly and structured">
        <source></source>
        <translation>Научный и структурированный</translation>
    </message>
    <message id="Journal">
        <source></source>
        <translation>Дневник</translation>
    </message>
    <message id="Reflective, first-person">
        <source></source>
        <translation>Вдумчиво, от первого лица</translation>
    </message>
    <message id="Social post">
        <source></source>
        <translation>Пост для соцсетей</translation>
    </message>
    <message id="Punchy and shareable">
        <source></source>
        <translation>Ёмко и цепляюще</translation>
    </message>
    <message id="Formal and precise">
        <source></source>
        <translation>Официально и точно</translation>
    </message>
    <message id="Medical">
        <source></source>
        <translation>Медицинский</translation>
    </message>
    <message id="Clinical and precise">
        <source></source>
        <translation>Клинически точно</translation>
    </message>
    <message id="Quick summary">
        <source></source>
        <translation>Краткая сводка</translation>
    </message>
    <message id="A few tight sentences">
        <source></source>
        <translation>Несколько ёмких предложений</translation>
    </message>
    <message id="Detailed">
        <source></source>
        <translation>Подробно</translation>
    </message>
    <message id="Full breakdown by topic">
        <source></source>
        <translation>Полный разбор по темам</translation>
    </message>
    <message id="Bullet points">
        <source></source>
        <translation>Тезисы</translation>
    </message>
    <message id="Key points as a list">
        <source></source>
        <translation>Главное списком</translation>
    </message>
    <message id="Meeting minutes">
        <source></source>
        <translation>Протокол встречи</translation>
    </message>
    <message id="Ready-to-send follow-up">
        <source></source>
        <translation>Итоги, готовые к отправке</translation>
    </message>
    <message id="Action items">
        <source></source>
        <translation>Задачи</translation>
    </message>
    <message id="Tasks and commitments">
        <source></source>
        <translation>Задачи и договорённости</translation>
    </message>
    <message id="Rephrase">
        <source></source>
        <translation>Перефразировать</translation>
    </message>
    <message id="Same meaning, fresh wording">
        <source></source>
        <translation>Тот же смысл, новые слова</translation>
    </message>
    <message id="Add structure">
        <source></source>
        <translation>Структурировать</translation>
    </message>
    <message id="Headings and sections">
        <source></source>
        <translation>Заголовки и разделы</translation>
    </message>
    <message id="Professional tone">
        <source></source>
        <translation>Деловой тон</translation>
    </message>
    <message id="Polished and formal">
        <source></source>
        <translation>Выверенно и официально</translation>
    </message>
    <message id="Fix grammar">
        <source></source>
        <translation>Исправить грамматику</translation>
    </message>
    <message id="Clean up errors only">
        <source></source>
        <translation>Только исправить ошибки</translation>
    </message>
    <message id="Simplify">
        <source></source>
        <translation>Упростить</translation>
    </message>
    <message id="Plainer, easier to read">
        <source></source>
        <translation>Проще и понятнее</translation>
    </message>
    <message id="e.g. Weekly Recap">
        <source></source>
        <translation>напр. Итоги недели</translation>
    </message>
    <message id="NAME">
        <source></source>
        <translation>НАЗВАНИЕ</translation>
    </message>
    <message id="What this tool does">
        <source></source>
        <translation>Что делает этот инструмент</translation>
    </message>
    <message id="DESCRIPTION (OPTIONAL)">
        <source></source>
        <translation>ОПИСАНИЕ (НЕОБЯЗАТЕЛЬНО)</translation>
    </message>
    <message id="ADD INSTRUCTIONS">
        <source></source>
        <translation>ДОБАВЬТЕ ИНСТРУКЦИИ</translation>
    </message>
    <message id="WRITING STYLE (OPTIONAL)">
        <source></source>
        <translation>СТИЛЬ ТЕКСТА (НЕОБЯЗАТЕЛЬНО)</translation>
    </message>
    <message id="Match recording">
        <source></source>
        <translation>Как в записи</translation>
    </message>
    <message id="Shortest">
        <source></source>
        <translation>Очень коротко</translation>
    </message>
    <message id="Short">
        <source></source>
        <translation>Коротко</translation>
    </message>
    <message id="Medium">
        <source></source>
        <translation>Средне</translation>
    </message>
    <message id="Long">
        <source></source>
        <translation>Подробно</translation>
    </message>
    <message id="Longest">
        <source></source>
        <translation>Очень подробно</translation>
    </message>
    <message id="Capture live audio now">
        <source></source>
        <translation>Записать звук прямо сейчас</translation>
    </message>
    <message id="Live transcript with speakers">
        <source></source>
        <translation>Живая расшифровка с участниками</translation>
    </message>
    <message id="Voice memos, meetings, m4a, mp3…">
        <source></source>
        <translation>Голосовые заметки, встречи, m4a, mp3…</translation>
    </message>
    <message id="We'll pull the audio track out">
        <source></source>
        <translation>Мы извлечём звуковую дорожку</translation>
    </message>
    <message id="Import podcast">
        <source></source>
        <translation>Импорт подкаста</translation>
    </message>
    <message id="Search any show &amp; episode">
        <source></source>
        <translation>Найдите любое шоу и выпуск</translation>
    </message>
    <message id="Video link">
        <source></source>
        <translation>Ссылка на видео</translation>
    </message>
    <message id="Paste a URL, get the transcript">
        <source></source>
        <translation>Вставьте ссылку и получите расшифровку</translation>
    </message>
    <message id="ICON">
        <source></source>
        <translation>ЗНАЧОК</translation>
    </message>
    <message id="COLOR">
        <source></source>
        <translation>ЦВЕТ</translation>
    </message>
    <message id="Import from Video">
        <source></source>
        <translation>Импорт из видео</translation>
    </message>
    <message id="Import from Podcast">
        <source></source>
        <translation>Импорт из подкаста</translation>
    </message>
    <message id="Paste a video link. We'll pull its captions and turn them into a note — the video needs to have captions.">
        <source></source>
        <translation>Вставьте ссылку на видео. Мы возьмём его субтитры и превратим их в заметку — у видео должны быть субтитры.</translation>
    </message>
    <message id="Paste an Apple Podcasts episode link or an RSS feed URL. We'll transcribe it in the background — the note appears now and fills in when it's ready.">
        <source></source>
        <translation>Вставьте ссылку на выпуск в Apple Podcasts или адрес RSS-ленты. Мы расшифруем его в фоне — заметка появится сразу и заполнится, когда всё будет готово.</translation>
    </message>
    <message id="VIDEO LINK">
        <source></source>
        <translation>ССЫЛКА НА ВИДЕО</translation>
    </message>
    <message id="PODCAST URL">
        <source></source>
        <translation>ССЫЛКА НА ПОДКАСТ</translation>
    </message>
    <message id="Too many imports right now. Please try again in a moment.">
        <source></source>
        <translation>Сейчас слишком много импортов. Попробуйте ещё раз чуть позже.</translation>
    </message>
    <message id="We couldn't find that video. Check the link and try again.">
        <source></source>
        <translation>Не удалось найти это видео. Проверьте ссылку и попробуйте ещё раз.</translation>
    </message>
    <message id="Something went wrong. Please try again in a moment.">
        <source></source>
        <translation>Что-то пошло не так. Попробуйте ещё раз чуть позже.</translation>
    </message>
    <message id="Importing…">
        <source></source>
        <translation>Импорт…</translation>
    </message>
    <message id="Submitting…">
        <source></source>
        <translation>Отправка…</translation>
    </message>
    <message id="Edit title">
        <source></source>
        <translation>Изменить название</translation>
    </message>
    <message id="Move">
        <source></source>
        <translation>Переместить</translation>
    </message>
    <message id="More">
        <source></source>
        <translation>Ещё</translation>
    </message>
    <message id="Transcription failed — click to retry">
        <source></source>
        <translation>Не удалось расшифровать — нажмите, чтобы повторить</translation>
    </message>
    <message id="Click the record button, or import audio or video above.">
        <source></source>
        <translation>Нажмите кнопку записи или импортируйте аудио или видео выше.</translation>
    </message>
    <message id="RECOVERING">
        <source></source>
        <translation>ВОССТАНОВЛЕНИЕ</translation>
    </message>
    <message id="CONNECTING">
        <source></source>
        <translation>ПОДКЛЮЧЕНИЕ</translation>
    </message>
    <message id="PAUSED">
        <source></source>
        <translation>ПАУЗА</translation>
    </message>
    <message id="RECORDING">
        <source></source>
        <translation>ЗАПИСЬ</translation>
    </message>
    <message id="Saving…">
        <source></source>
        <translation>Сохранение…</translation>
    </message>
    <message id="Joining the meeting…">
        <source></source>
        <translation>Подключение к встрече…</translation>
    </message>
    <message id="Waiting to be let in…">
        <source></source>
        <translation>Ожидание допуска…</translation>
    </message>
    <message id="In the meeting — taking notes">
        <source></source>
        <translation>На встрече — ведёт заметки</translation>
    </message>
    <message id="Meeting ended">
        <source></source>
        <translation>Встреча завершена</translation>
    </message>
    <message id="Couldn't join">
        <source></source>
        <translation>Не удалось подключиться</translation>
    </message>
    <message id="Save &amp; close">
        <source></source>
        <translation>Сохранить и закрыть</translation>
    </message>
    <message id="Leave &amp; save">
        <source></source>
        <translation>Выйти и сохранить</translation>
    </message>
    <message id="See your upcoming meetings here and join with one click.">
        <source></source>
        <translation>Здесь видны ваши ближайшие встречи — подключайтесь одним щелчком.</translation>
    </message>
    <message id="AI Chat">
        <source></source>
        <translation>Чат с ИИ</translation>
    </message>
    <message id="Paragraph">
        <source></source>
        <translation>Абзацы</translation>
    </message>
    <message id="Bullets">
        <source></source>
        <translation>Список</translation>
    </message>
    <message id="Quick sync — where are we on the launch?">
        <source></source>
        <translation>Коротко: как дела с запуском?</translation>
    </message>
    <message id="Design's done. Shipping the build tonight.">
        <source></source>
        <translation>Дизайн готов. Сборку выпускаем сегодня вечером.</translation>
    </message>
    <message id="I'll take the release notes.">
        <source></source>
        <translation>Примечания к выпуску беру на себя.</translation>
    </message>
    <message id="Launch Planning — Sprint 12">
        <source></source>
        <translation>Планирование запуска — спринт 12</translation>
    </message>
    <message id="confirm launch date with the team">
        <source></source>
        <translation>согласовать дату запуска с командой</translation>
    </message>
    <message id="ship tonight's build to TestFlight">
        <source></source>
        <translation>выложить вечернюю сборку в TestFlight</translation>
    </message>
    <message id="draft release notes by Friday">
        <source></source>
        <translation>подготовить примечания к выпуску до пятницы</translation>
    </message>
    <message id="book the launch retro for Tuesday">
        <source></source>
        <translation>назначить ретро по запуску на вторник</translation>
    </message>
    <message id="share the pricing update with sales">
        <source></source>
        <translation>передать обновление цен отделу продаж</translation>
    </message>
    <message id="Summary, action items, and a chat-able transcript — from recordings, podcasts, files, or links. In 70+ languages.">
        <source></source>
        <translation>Сводка, задачи и расшифровка, с которой можно общаться, — из записей, подкастов, файлов или ссылок. Более чем на 70 языках.</translation>
    </message>
    <message id="App Store search">
        <source></source>
        <translation>Поиск в магазине приложений</translation>
    </message>
    <message id="Friend or colleague">
        <source></source>
        <translation>Друг или коллега</translation>
    </message>
    <message id="Google / web search">
        <source></source>
        <translation>Google / поиск в интернете</translation>
    </message>
    <message id="Podcast or newsletter">
        <source></source>
        <translation>Подкаст или рассылка</translation>
    </message>
    <message id="Somewhere else">
        <source></source>
        <translation>В другом месте</translation>
    </message>
    <message id="Meetings &amp; work">
        <source></source>
        <translation>Встречи и работа</translation>
    </message>
    <message id="Lectures &amp; study">
        <source></source>
        <translation>Лекции и учёба</translation>
    </message>
    <message id="Interviews">
        <source></source>
        <translation>Интервью</translation>
    </message>
    <message id="Podcasts">
        <source></source>
        <translation>Подкасты</translation>
    </message>
    <message id="Ideas &amp; voice memos">
        <source></source>
        <translation>Идеи и голосовые заметки</translation>
    </message>
    <message id="Content creation">
        <source></source>
        <translation>Создание контента</translation>
    </message>
    <message id="Journaling &amp; personal">
        <source></source>
        <translation>Дневник и личное</translation>
    </message>
    <message id="Something else">
        <source></source>
        <translation>Другое</translation>
    </message>
    <message id="This helps us make Ombrin better for you.">
        <source></source>
        <translation>Это поможет нам сделать Ombrin лучше для вас.</translation>
    </message>
    <message id="Transcription keeps working after you leave the app. One quiet ping when your note is done — no marketing, ever.">
        <source></source>
        <translation>Расшифровка продолжается, даже когда вы выходите из приложения. Одно тихое уведомление, когда заметка готова, — и никакой рекламы.</translation>
    </message>
    <message id="Sign in">
        <source></source>
        <translation>Войти</translation>
    </message>
    <message id="Waiting for the browser…">
        <source></source>
        <translation>Ожидание браузера…</translation>
    </message>
    <message id="You're signed in. You can close this tab and return to Ombrin.">
        <source></source>
        <translation>Вы вошли. Можно закрыть эту вкладку и вернуться в Ombrin.</translation>
    </message>
    <message id="This sign-in link doesn't belong to a running sign-in.">
        <source></source>
        <translation>Эта ссылка для входа не относится ни к одному текущему входу.</translation>
    </message>
    <message id="It is safe to leave. We'll notify you when processing is complete (%1).">
        <source></source>
        <translation>Можно уйти с этого экрана. Мы сообщим, когда обработка завершится (%1).</translation>
    </message>
    <message id="Leave — keep processing in the background">
        <source></source>
        <translation>Уйти — продолжить обработку в фоне</translation>
    </message>
    <message id="All done!">
        <source></source>
        <translation>Готово!</translation>
    </message>
    <message id="Your summary and transcript are ready!">
        <source></source>
        <translation>Сводка и расшифровка готовы!</translation>
    </message>
    <message id="Listening — your transcript will appear here when you finish">
        <source></source>
        <translation>Слушаю — расшифровка появится здесь, когда вы закончите</translation>
    </message>
    <message id="New Note">
        <source></source>
        <translation>Новая заметка</translation>
    </message>
    <message id="Paused">
        <source></source>
        <translation>Пауза</translation>
    </message>
    <message id="Click the mic to start recording">
        <source></source>
        <translation>Нажмите на микрофон, чтобы начать запись</translation>
    </message>
    <message id="Resume">
        <source></source>
        <translation>Продолжить</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Стоп</translation>
    </message>
    <message id="Microphone lost">
        <source></source>
        <translation>Микрофон отключён</translation>
    </message>
    <message id="Save Recording">
        <source></source>
        <translation>Сохранить запись</translation>
    </message>
    <message id="Not Now">
        <source></source>
        <translation>Не сейчас</translation>
    </message>
    <message id="Recording stopped">
        <source></source>
        <translation>Запись остановлена</translation>
    </message>
    <message id="Recording reached the 30-minute limit and is now processing.">
        <source></source>
        <translation>Запись достигла предела в 30 минут и сейчас обрабатывается.</translation>
    </message>
    <message id="Follow the system's language">
        <source></source>
        <translation>Как в системе</translation>
    </message>
    <message id="Choose the language Ombrin's screens appear in. This is separate from your system's language and from the transcription language.">
        <source></source>
        <translation>Выберите язык интерфейса Ombrin. Он не зависит от языка системы и языка расшифровки.</translation>
    </message>
    <message id="Help us make Ombrin better">
        <source></source>
        <translation>Помогите нам улучшить Ombrin</translation>
    </message>
    <message id="We take your experience seriously and read every message. Whatever would make Ombrin work better for you - an idea, a frustration, a wish - we want to hear it.">
        <source></source>
        <translation>Нам важен ваш опыт, и мы читаем каждое сообщение. Всё, что сделает Ombrin удобнее для вас, — идея, огорчение, пожелание — мы хотим об этом знать.</translation>
    </message>
    <message id="Your feedback">
        <source></source>
        <translation>Ваш отзыв</translation>
    </message>
    <message id="Tell us in your own words - the more specific, the more it helps.">
        <source></source>
        <translation>Расскажите своими словами — чем конкретнее, тем лучше.</translation>
    </message>
    <message id="Send feedback">
        <source></source>
        <translation>Отправить отзыв</translation>
    </message>
    <message id="Your app version and device info are attached automatically - no personal data.">
        <source></source>
        <translation>Версия приложения и сведения об устройстве прикрепляются автоматически — без личных данных.</translation>
    </message>
    <message id="Thanks - we got it">
        <source></source>
        <translation>Спасибо, мы получили</translation>
    </message>
    <message id="We read every message. Your feedback shapes what we build next.">
        <source></source>
        <translation>Мы читаем каждое сообщение. Ваши отзывы определяют, что мы сделаем дальше.</translation>
    </message>
    <message id="What went wrong?">
        <source></source>
        <translation>Что пошло не так?</translation>
    </message>
    <message id="Pick what best describes it — or choose “Something else” and tell us in your own words.">
        <source></source>
        <translation>Выберите, что лучше всего подходит, — или выберите «Другое» и расскажите своими словами.</translation>
    </message>
    <message id="Details (optional)">
        <source></source>
        <translation>Подробности (необязательно)</translation>
    </message>
    <message id="Describe what happened — and the steps to reproduce it, if you can.">
        <source></source>
        <translation>Опишите, что произошло, и, если можете, шаги для воспроизведения.</translation>
    </message>
    <message id="Send report">
        <source></source>
        <translation>Отправить отчёт</translation>
    </message>
    <message id="Your app version and device info are attached automatically to help us debug — no personal data.">
        <source></source>
        <translation>Версия приложения и сведения об устройстве прикрепляются автоматически, чтобы помочь нам с отладкой, — без личных данных.</translation>
    </message>
    <message id="Thanks — we got it">
        <source></source>
        <translation>Спасибо, мы получили</translation>
    </message>
    <message id="We read every report. If we need more detail, we'll reach out.">
        <source></source>
        <translation>Мы читаем каждый отчёт. Если понадобятся подробности, мы свяжемся с вами.</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>Подробности</translation>
    </message>
    <message id="Smaller files, good for voice memos">
        <source></source>
        <translation>Файлы поменьше, хорошо для голосовых заметок</translation>
    </message>
    <message id="Balanced quality &amp; size (recommended)">
        <source></source>
        <translation>Баланс качества и размера (рекомендуется)</translation>
    </message>
    <message id="Best quality, larger files">
        <source></source>
        <translation>Лучшее качество, файлы побольше</translation>
    </message>
    <message id="Your data has been deleted. The app will restart fresh.">
        <source></source>
        <translation>Ваши данные удалены. Приложение начнёт всё с чистого листа.</translation>
    </message>
    <message id="Your data has been deleted from this device. Our servers did not accept this device's session, so the deletion there could not be confirmed. The app will restart fresh.">
        <source></source>
        <translation>Ваши данные удалены с этого устройства. Наши серверы не приняли сеанс этого устройства, поэтому удаление на них подтвердить не удалось. Приложение начнёт всё с чистого листа.</translation>
    </message>
    <message id="Your data has been deleted from this device. This device had no session with our servers, so nothing could be deleted there. The app will restart fresh.">
        <source></source>
        <translation>Ваши данные удалены с этого устройства. У устройства не было сеанса на наших серверах, поэтому там удалять было нечего. Приложение начнёт всё с чистого листа.</translation>
    </message>
    <message id="High">
        <source></source>
        <translation>Высокое</translation>
    </message>
    <message id="Auto-detect">
        <source></source>
        <translation>Автоопределение</translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>Стандартное</translation>
    </message>
    <message id="Ultra">
        <source></source>
        <translation>Максимальное</translation>
    </message>
    <message id="Version %1 (%2)">
        <source></source>
        <translation>Версия %1 (%2)</translation>
    </message>
    <message id="Welcome">
        <source></source>
        <translation>Добро пожаловать</translation>
    </message>
    <message id="Click to sign in or create account">
        <source></source>
        <translation>Нажмите, чтобы войти или создать аккаунт</translation>
    </message>
    <message id="AI Result">
        <source></source>
        <translation>Результат ИИ</translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>Текст</translation>
    </message>
    <message id="Plain text (.txt)">
        <source></source>
        <translation>Простой текст (.txt)</translation>
    </message>
    <message id="PDF">
        <source></source>
        <translation>PDF</translation>
    </message>
    <message id="PDF document (.pdf)">
        <source></source>
        <translation>Документ PDF (.pdf)</translation>
    </message>
    <message id="Word">
        <source></source>
        <translation>Word</translation>
    </message>
    <message id="Word document (.docx)">
        <source></source>
        <translation>Документ Word (.docx)</translation>
    </message>
    <message id="Copy to clipboard">
        <source></source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message id="Share Audio">
        <source></source>
        <translation>Поделиться аудио</translation>
    </message>
    <message id="Original recording (.m4a)">
        <source></source>
        <translation>Исходная запись (.m4a)</translation>
    </message>
    <message id="Quick Actions">
        <source></source>
        <translation>Быстрые действия</translation>
    </message>
    <message id="Enter the 6-digit code we sent to %1. It's valid for 10 minutes.">
        <source></source>
        <translation>Введите 6-значный код, который мы отправили на %1. Он действует 10 минут.</translation>
    </message>
    <message id="New folder">
        <source></source>
        <translation>Новая папка</translation>
    </message>
    <message id="Folders">
        <source></source>
        <translation>Папки</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>Поиск</translation>
    </message>
    <message id="Clear search">
        <source></source>
        <translation>Очистить поиск</translation>
    </message>
    <message id="Close search">
        <source></source>
        <translation>Закрыть поиск</translation>
    </message>
    <message id="The recording, its transcript and its summary will be deleted. This can't be undone.">
        <source></source>
        <translation>Запись, её расшифровка и сводка будут удалены. Это действие нельзя отменить.</translation>
    </message>
    <message id="Couldn’t Save">
        <source></source>
        <translation>Не удалось сохранить</translation>
    </message>
    <message id="“%1” could not be saved: %2">
        <source></source>
        <translation>Не удалось сохранить «%1»: %2</translation>
    </message>
    <message id="Couldn’t Open">
        <source></source>
        <translation>Не удалось открыть</translation>
    </message>
    <message id="No application could open “%1”.">
        <source></source>
        <translation>Ни одно приложение не смогло открыть «%1».</translation>
    </message>
    <message id="This note is still being transcribed. AI tools can run once its transcript is ready.">
        <source></source>
        <translation>Эта заметка ещё расшифровывается. Инструменты ИИ станут доступны, когда расшифровка будет готова.</translation>
    </message>
    <message id="The transcription of this note failed, so AI tools have no transcript to work on. Try Again first.">
        <source></source>
        <translation>Расшифровать эту заметку не удалось, поэтому инструментам ИИ не с чем работать. Сначала нажмите «Повторить».</translation>
    </message>
    <message id="Back to AI Tools">
        <source></source>
        <translation>Назад к инструментам ИИ</translation>
    </message>
    <message id="AI">
        <source></source>
        <translation>ИИ</translation>
    </message>
    <message id="MICROPHONE LOST">
        <source></source>
        <translation>МИКРОФОН ОТКЛЮЧЁН</translation>
    </message>
    <message id="READY">
        <source></source>
        <translation>ГОТОВ</translation>
    </message>
    <message id="End the meeting?">
        <source></source>
        <translation>Завершить встречу?</translation>
    </message>
    <message id="Closing Ombrin ends the meeting in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Если закрыть Ombrin, текущая встреча завершится. Сохранить записанное или удалить?</translation>
    </message>
    <message id="Save and Close">
        <source></source>
        <translation>Сохранить и закрыть</translation>
    </message>
    <message id="Your note is ready.">
        <source></source>
        <translation>Ваша заметка готова.</translation>
    </message>
    <message id="“%1” is ready.">
        <source></source>
        <translation>«%1» готова.</translation>
    </message>
    <message id="Transcript ready">
        <source></source>
        <translation>Расшифровка готова</translation>
    </message>
    <message id="Quick Record">
        <source></source>
        <translation>Быстрая запись</translation>
    </message>
    <message id="Click to instantly start recording a voice note.">
        <source></source>
        <translation>Нажмите, чтобы сразу начать запись голосовой заметки.</translation>
    </message>
    <message id="Latest note">
        <source></source>
        <translation>Последняя заметка</translation>
    </message>
    <message id="No notes yet.&#xA;Tap record to start!">
        <source></source>
        <translation>Заметок пока нет.
Нажмите «Запись», чтобы начать!</translation>
    </message>
    <message id="Click to">
        <source></source>
        <translation>Нажмите, чтобы</translation>
    </message>
    <message id="New Folder…">
        <source></source>
        <translation>Новая папка…</translation>
    </message>
    <message id="By continuing, you agree to our %1Terms of Use%2 and %3Privacy Policy%4.">
        <source></source>
        <translation>Продолжая, вы принимаете наши %1Условия использования%2 и %3Политику конфиденциальности%4.</translation>
    </message>
    <message id="Where did you&#xA;hear about Ombrin?">
        <source></source>
        <translation>Где вы
узнали об Ombrin?</translation>
    </message>
    <message id="What will you&#xA;use Ombrin for?">
        <source></source>
        <translation>Для чего вы будете
использовать Ombrin?</translation>
    </message>
    <message id="Hit record.&#xA;Every word, captured.">
        <source></source>
        <translation>Нажмите «Запись».
Каждое слово сохранено.</translation>
    </message>
    <message id="The meeting ends.&#xA;The notes are done.">
        <source></source>
        <translation>Встреча заканчивается.
Заметки уже готовы.</translation>
    </message>
    <message id="Know the moment&#xA;your notes are ready.">
        <source></source>
        <translation>Узнавайте сразу,
когда заметки готовы.</translation>
    </message>
    <message id="Ask AI: “What’s blocking the launch?”">
        <source></source>
        <translation>Вопрос ИИ: «Что мешает запуску?»</translation>
    </message>
    <message id="Your settings couldn’t be read and were reset. The old file was kept beside it as “%1”.">
        <source></source>
        <translation>Не удалось прочитать ваши настройки, поэтому они сброшены. Старый файл сохранён рядом под именем «%1».</translation>
    </message>
    <message id="More tabs">
        <source></source>
        <translation>Другие вкладки</translation>
    </message>
    <message id="Previous tabs">
        <source></source>
        <translation>Предыдущие вкладки</translation>
    </message>
    <message id="Something went wrong. Please check your connection and try again.">
        <source></source>
        <translation>Что-то пошло не так. Проверьте подключение и повторите попытку.</translation>
    </message>
    <message id="Please enter a valid email address.">
        <source></source>
        <translation>Введите правильный адрес электронной почты.</translation>
    </message>
    <message id="Please enter your first name.">
        <source></source>
        <translation>Введите своё имя.</translation>
    </message>
    <message id="Password must be at least 8 characters.">
        <source></source>
        <translation>Пароль должен содержать не менее 8 символов.</translation>
    </message>
    <message id="Please enter your password.">
        <source></source>
        <translation>Введите пароль.</translation>
    </message>
    <message id="Email or password is incorrect.">
        <source></source>
        <translation>Неверный адрес электронной почты или пароль.</translation>
    </message>
    <message id="Google sign-in didn't complete. Please try again.">
        <source></source>
        <translation>Вход через Google не завершён. Повторите попытку.</translation>
    </message>
    <message id="Storage is unavailable — notes won’t be saved this session.">
        <source></source>
        <translation>Хранилище недоступно — в этом сеансе заметки не будут сохраняться.</translation>
    </message>
    <message id="Your notes database was written by a newer version of Ombrin and was left as it is. Open it with that version — notes won’t be saved this session.">
        <source></source>
        <translation>База заметок была записана более новой версией Ombrin и оставлена как есть. Откройте её в той версии — в этом сеансе заметки не будут сохраняться.</translation>
    </message>
    <message id="Cannot play while recording. Stop the recording first.">
        <source></source>
        <translation>Во время записи воспроизведение невозможно. Сначала остановите запись.</translation>
    </message>
    <message id="Failed to prepare recorder.">
        <source></source>
        <translation>Не удалось подготовить запись.</translation>
    </message>
    <message id="Microphone access is off. Allow it in your desktop's sound or privacy settings to use live mode.">
        <source></source>
        <translation>Доступ к микрофону выключен. Разрешите его в настройках звука или конфиденциальности рабочего стола, чтобы пользоваться живым режимом.</translation>
    </message>
    <message id="The live transcription connection could not be opened.">
        <source></source>
        <translation>Не удалось открыть соединение для живой расшифровки.</translation>
    </message>
    <message id="The live transcription connection was closed.">
        <source></source>
        <translation>Соединение для живой расшифровки закрыто.</translation>
    </message>
    <message id="You need to be signed in to use live mode.">
        <source></source>
        <translation>Чтобы пользоваться живым режимом, нужно войти в аккаунт.</translation>
    </message>
    <message id="The microphone could not be started.">
        <source></source>
        <translation>Не удалось включить микрофон.</translation>
    </message>
    <message id="Live transcription error">
        <source></source>
        <translation>Ошибка живой расшифровки</translation>
    </message>
    <message id="The connection dropped and we couldn't recover the recording.">
        <source></source>
        <translation>Соединение прервалось, и восстановить запись не удалось.</translation>
    </message>
    <message id="Microphone access is required. Please allow it in your desktop's sound or privacy settings.">
        <source></source>
        <translation>Нужен доступ к микрофону. Разрешите его в настройках звука или конфиденциальности рабочего стола.</translation>
    </message>
    <message id="The microphone was disconnected. What was recorded so far is kept — save it now, or reconnect a microphone and resume.">
        <source></source>
        <translation>Микрофон отключён. Записанное сохранено — сохраните запись сейчас или подключите микрофон и продолжите.</translation>
    </message>
    <message id="No microphone is available yet. Reconnect one to resume, or save what was recorded.">
        <source></source>
        <translation>Микрофон пока недоступен. Подключите его, чтобы продолжить, или сохраните записанное.</translation>
    </message>
    <message id="No backend is configured.">
        <source></source>
        <translation>Сервер не настроен.</translation>
    </message>
    <message id="Transcription failed.">
        <source></source>
        <translation>Не удалось расшифровать.</translation>
    </message>
    <message id="The request timed out.">
        <source></source>
        <translation>Время ожидания запроса истекло.</translation>
    </message>
    <message id="The request was cancelled.">
        <source></source>
        <translation>Запрос отменён.</translation>
    </message>
    <message id="No transcript in your language for this video.">
        <source></source>
        <translation>Для этого видео нет расшифровки на вашем языке.</translation>
    </message>
    <message id="Invalid server URL">
        <source></source>
        <translation>Неверный адрес сервера</translation>
    </message>
    <message id="Invalid server response">
        <source></source>
        <translation>Неверный ответ сервера</translation>
    </message>
    <message id="Session expired. Please restart the app.">
        <source></source>
        <translation>Сеанс истёк. Перезапустите приложение.</translation>
    </message>
    <message id="Service temporarily unavailable. Please try again later.">
        <source></source>
        <translation>Сервис временно недоступен. Повторите попытку позже.</translation>
    </message>
    <message id="The import took too long. Please try again.">
        <source></source>
        <translation>Импорт занял слишком много времени. Повторите попытку.</translation>
    </message>
    <message id="The request could not be written: a number is not finite.">
        <source></source>
        <translation>Не удалось составить запрос: число не является конечным.</translation>
    </message>
    <message id="The server's reply is not a JSON object.">
        <source></source>
        <translation>Ответ сервера не является объектом JSON.</translation>
    </message>
    <message id="No audio input device is available.">
        <source></source>
        <translation>Нет доступного аудиовхода.</translation>
    </message>
    <message id="The file could not be read as audio.">
        <source></source>
        <translation>Не удалось прочитать файл как аудио.</translation>
    </message>
    <message id="The file has no audio that can be played.">
        <source></source>
        <translation>В файле нет звука, который можно воспроизвести.</translation>
    </message>
    <message id="The file's audio cannot be decoded.">
        <source></source>
        <translation>Звук файла не удаётся декодировать.</translation>
    </message>
    <message id="The audio file could not be read to its end.">
        <source></source>
        <translation>Не удалось прочитать аудиофайл до конца.</translation>
    </message>
    <message id="No audio output is available.">
        <source></source>
        <translation>Нет доступного аудиовыхода.</translation>
    </message>
    <message id="The file does not exist.">
        <source></source>
        <translation>Файл не существует.</translation>
    </message>
    <message id="The file is not a readable audio file.">
        <source></source>
        <translation>Файл не является читаемым аудиофайлом.</translation>
    </message>
    <message id="The file holds no audio.">
        <source></source>
        <translation>В файле нет звука.</translation>
    </message>
    <message id="The file has no audio track.">
        <source></source>
        <translation>В файле нет звуковой дорожки.</translation>
    </message>
    <message id="The audio track cannot be decoded.">
        <source></source>
        <translation>Звуковую дорожку не удаётся декодировать.</translation>
    </message>
    <message id="No decoder">
        <source></source>
        <translation>Нет декодера</translation>
    </message>
    <message id="Decoder set-up failed">
        <source></source>
        <translation>Не удалось настроить декодер</translation>
    </message>
    <message id="The M4A writer could not be created">
        <source></source>
        <translation>Не удалось создать файл M4A</translation>
    </message>
    <message id="No AAC encoder">
        <source></source>
        <translation>Нет кодировщика AAC</translation>
    </message>
    <message id="Encoder set-up failed">
        <source></source>
        <translation>Не удалось настроить кодировщик</translation>
    </message>
    <message id="The output file could not be written">
        <source></source>
        <translation>Не удалось записать выходной файл</translation>
    </message>
    <message id="Out of memory">
        <source></source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message id="Resampler set-up failed">
        <source></source>
        <translation>Не удалось настроить передискретизацию</translation>
    </message>
    <message id="Resampling failed">
        <source></source>
        <translation>Ошибка передискретизации</translation>
    </message>
    <message id="Encoding failed">
        <source></source>
        <translation>Ошибка кодирования</translation>
    </message>
    <message id="Decoding failed">
        <source></source>
        <translation>Ошибка декодирования</translation>
    </message>
    <message id="Reading the file failed">
        <source></source>
        <translation>Не удалось прочитать файл</translation>
    </message>
    <message id="Google isn't configured.">
        <source></source>
        <translation>Google не настроен.</translation>
    </message>
    <message id="Sign-in was cancelled or failed.">
        <source></source>
        <translation>Вход отменён или не удался.</translation>
    </message>
    <message id="Couldn't get calendar access.">
        <source></source>
        <translation>Не удалось получить доступ к календарю.</translation>
    </message>
    <message id="Please reconnect your calendar.">
        <source></source>
        <translation>Подключите календарь заново.</translation>
    </message>
    <message id="Couldn't load your calendar.">
        <source></source>
        <translation>Не удалось загрузить ваш календарь.</translation>
    </message>
    <message id="No transcript came back for this recording.">
        <source></source>
        <translation>Для этой записи не пришла расшифровка.</translation>
    </message>
    <message id="The live transcription ended before anything was heard.">
        <source></source>
        <translation>Живая расшифровка завершилась, так ничего и не услышав.</translation>
    </message>
    <message id="Ombrin was closed before the meeting was transcribed.">
        <source></source>
        <translation>Ombrin закрылся до того, как встреча была расшифрована.</translation>
    </message>
    <message id="Please check the link and try again.">
        <source></source>
        <translation>Проверьте ссылку и повторите попытку.</translation>
    </message>
    <message id="Couldn't generate a summary. Please try again.">
        <source></source>
        <translation>Не удалось создать сводку. Повторите попытку.</translation>
    </message>
    <message id="Couldn't generate a summary. Check your connection and try again.">
        <source></source>
        <translation>Не удалось создать сводку. Проверьте подключение и повторите попытку.</translation>
    </message>
    <message id="The summary came back empty. Please try again.">
        <source></source>
        <translation>Сводка пришла пустой. Повторите попытку.</translation>
    </message>
    <message id="This video has no audio track to transcribe.">
        <source></source>
        <translation>В этом видео нет звуковой дорожки для расшифровки.</translation>
    </message>
    <message id="Produced an empty audio file.">
        <source></source>
        <translation>Получился пустой аудиофайл.</translation>
    </message>
    <message id="Export failed.">
        <source></source>
        <translation>Ошибка экспорта.</translation>
    </message>
    <message id="Transcription failed: an unknown error occurred.">
        <source></source>
        <translation>Не удалось расшифровать: произошла неизвестная ошибка.</translation>
    </message>
    <message id="This import took too long. Click to try again.">
        <source></source>
        <translation>Этот импорт занял слишком много времени. Нажмите, чтобы повторить.</translation>
    </message>
    <message id="Podcast transcription failed.">
        <source></source>
        <translation>Не удалось расшифровать подкаст.</translation>
    </message>
    <message id="The audio file for this recording is missing, so it can't be transcribed again.">
        <source></source>
        <translation>Аудиофайл этой записи отсутствует, поэтому её нельзя расшифровать заново.</translation>
    </message>
    <message id="Processing stopped when Ombrin closed. Click Try Again to transcribe it.">
        <source></source>
        <translation>Обработка прервалась при закрытии Ombrin. Нажмите «Повторить», чтобы расшифровать запись.</translation>
    </message>
    <message id="This recording was cut short when Ombrin closed. Click Try Again to transcribe it.">
        <source></source>
        <translation>Эта запись оборвалась при закрытии Ombrin. Нажмите «Повторить», чтобы расшифровать её.</translation>
    </message>
    <message id="The audio output could not be opened.">
        <source></source>
        <translation>Не удалось открыть аудиовыход.</translation>
    </message>
    <message id="The connection closed before the server replied.">
        <source></source>
        <translation>Соединение закрылось до ответа сервера.</translation>
    </message>
    <message id="The audio libraries do not match this program.">
        <source></source>
        <translation>Аудиобиблиотеки не подходят к этой программе.</translation>
    </message>
    <message id="The keyring is locked">
        <source></source>
        <translation>Связка ключей заблокирована</translation>
    </message>
    <message id="Transcription failed: %1">
        <source></source>
        <translation>Не удалось расшифровать: %1</translation>
    </message>
    <message id="Server error (%1): %2">
        <source></source>
        <translation>Ошибка сервера (%1): %2</translation>
    </message>
    <message id="Failed to start recording: %1">
        <source></source>
        <translation>Не удалось начать запись: %1</translation>
    </message>
    <message id="The audio file could not be opened. %1">
        <source></source>
        <translation>Не удалось открыть аудиофайл. %1</translation>
    </message>
    <message id="Couldn't extract audio from the video. %1">
        <source></source>
        <translation>Не удалось извлечь звук из видео. %1</translation>
    </message>
    <message id="Couldn’t export Word file. %1">
        <source></source>
        <translation>Не удалось экспортировать файл Word. %1</translation>
    </message>
    <message id="Your recording was %1 — the limit is %2.">
        <source></source>
        <translation>Длительность записи — %1, а ограничение — %2.</translation>
    </message>
    <message id="The extracted audio is too large (%1 MB). The limit is 25 MB — try a shorter clip.">
        <source></source>
        <translation>Извлечённый звук слишком велик (%1 МБ). Ограничение — 25 МБ, попробуйте фрагмент покороче.</translation>
    </message>
    <message id="The file “%1” couldn’t be opened because there is no such file.">
        <source></source>
        <translation>Не удалось открыть файл «%1»: такого файла нет.</translation>
    </message>
    <message id="“%1” couldn’t be copied because an item with the same name already exists.">
        <source></source>
        <translation>Не удалось скопировать «%1»: объект с таким именем уже существует.</translation>
    </message>
    <message id="“%1” couldn’t be copied: %2">
        <source></source>
        <translation>Не удалось скопировать «%1»: %2</translation>
    </message>
    <message id="The file “%1” couldn’t be opened: %2">
        <source></source>
        <translation>Не удалось открыть файл «%1»: %2</translation>
    </message>
    <message id="The file “%1” couldn’t be read: %2">
        <source></source>
        <translation>Не удалось прочитать файл «%1»: %2</translation>
    </message>
    <message id="Could not write %1">
        <source></source>
        <translation>Не удалось записать %1</translation>
    </message>
    <message id="The rewritten file could not replace the original (%1).">
        <source></source>
        <translation>Перезаписанный файл не удалось поставить на место исходного (%1).</translation>
    </message>
    <message id="The audio libraries could not be loaded: %1">
        <source></source>
        <translation>Не удалось загрузить аудиобиблиотеки: %1</translation>
    </message>
    <message id="The audio output stopped (error %1).">
        <source></source>
        <translation>Аудиовыход остановился (ошибка %1).</translation>
    </message>
    <message id="The audio input could not be opened (error %1).">
        <source></source>
        <translation>Не удалось открыть аудиовход (ошибка %1).</translation>
    </message>
    <message id="The file could not be opened as media (%1).">
        <source></source>
        <translation>Не удалось открыть файл как медиафайл (%1).</translation>
    </message>
    <message id="The file could not be read as media (%1).">
        <source></source>
        <translation>Не удалось прочитать файл как медиафайл (%1).</translation>
    </message>
    <message id="The audio's sample rate (%1 Hz) is not one audio uses.">
        <source></source>
        <translation>Частота дискретизации звука (%1 Гц) не подходит.</translation>
    </message>
    <message id="The server's reply is not valid JSON (%1).">
        <source></source>
        <translation>Ответ сервера не является корректным JSON (%1).</translation>
    </message>
    <message id="The microphone did not respond.">
        <source></source>
        <translation>Микрофон не ответил.</translation>
    </message>
    <message id="Couldn't open the web browser.">
        <source></source>
        <translation>Не удалось открыть браузер.</translation>
    </message>
    <message id="Couldn’t send your feedback. Please check your connection and try again.">
        <source></source>
        <translation>Не удалось отправить отзыв. Проверьте подключение и повторите попытку.</translation>
    </message>
    <message id="Couldn't send your report. Please check your connection and try again.">
        <source></source>
        <translation>Не удалось отправить отчёт. Проверьте подключение и повторите попытку.</translation>
    </message>
    <message id="Unknown error">
        <source></source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message id="Your data has been deleted from our servers, but the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>Ваши данные удалены с наших серверов, но заметки на этом устройстве удалить не удалось. Они всё ещё здесь. Повторите попытку.</translation>
    </message>
    <message id="Our servers did not accept this device's session, so the deletion there could not be confirmed, and the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>Наши серверы не приняли сеанс этого устройства, поэтому удаление там не удалось подтвердить, а заметки на этом устройстве удалить не удалось. Они всё ещё здесь. Повторите попытку.</translation>
    </message>
    <message id="This device had no session with our servers, so nothing could be deleted there, and the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>У этого устройства не было сеанса на наших серверах, поэтому там ничего не удалось удалить, а заметки на этом устройстве удалить не удалось. Они всё ещё здесь. Повторите попытку.</translation>
    </message>
    <message id="Could not delete your data. Please check your internet connection and try again.&#xA;&#xA;(%1)">
        <source></source>
        <translation>Не удалось удалить ваши данные. Проверьте подключение к интернету и повторите попытку.

(%1)</translation>
    </message>
    <message id="Not synced yet">
        <source></source>
        <translation>Ещё не синхронизировано</translation>
    </message>
    <message id="Synced %1">
        <source></source>
        <translation>Синхронизировано %1</translation>
    </message>
    <message id="Couldn’t create the text file.">
        <source></source>
        <translation>Не удалось создать текстовый файл.</translation>
    </message>
    <message id="Couldn’t create the PDF.">
        <source></source>
        <translation>Не удалось создать PDF.</translation>
    </message>
    <message id="%1 remaining (30 min limit)">
        <source></source>
        <translation>Осталось %1 (ограничение 30 мин)</translation>
    </message>
    <message id="This file has no audio to transcribe. It may be empty or not an audio file.">
        <source></source>
        <translation>В этом файле нет звука для расшифровки. Возможно, он пустой или это не аудиофайл.</translation>
    </message>
    <message id="No audio is coming from the microphone. What was recorded so far is kept — save it now, or wait for the microphone to respond.">
        <source></source>
        <translation>С микрофона не поступает звук. Записанное до этого момента сохранено — сохраните запись сейчас или подождите, пока микрофон снова заработает.</translation>
    </message>
    <message id="NO AUDIO">
        <source></source>
        <translation>НЕТ ЗВУКА</translation>
    </message>
    <message id="End the recording?">
        <source></source>
        <translation>Завершить запись?</translation>
    </message>
    <message id="Closing Ombrin ends the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Если закрыть Ombrin, текущая запись завершится. Сохранить записанное или удалить?</translation>
    </message>
    <message id="Small Size">
        <source></source>
        <translation>Маленький размер</translation>
    </message>
    <message id="Medium Size">
        <source></source>
        <translation>Средний размер</translation>
    </message>
    <message id="Remove Widget">
        <source></source>
        <translation>Удалить виджет</translation>
    </message>
    <message id="Close Now">
        <source></source>
        <translation>Закрыть сейчас</translation>
    </message>
    <message id="Ombrin will close when the meeting is saved and the recording is transcribed.">
        <source></source>
        <translation>Ombrin закроется, когда встреча будет сохранена, а запись расшифрована.</translation>
    </message>
    <message id="Ombrin will close when the meeting is saved.">
        <source></source>
        <translation>Ombrin закроется, когда встреча будет сохранена.</translation>
    </message>
    <message id="Ombrin will close when the recording is transcribed.">
        <source></source>
        <translation>Ombrin закроется, когда запись будет расшифрована.</translation>
    </message>
    <message id="End the meeting and the recording?">
        <source></source>
        <translation>Завершить встречу и запись?</translation>
    </message>
    <message id="Closing Ombrin ends the meeting and the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Если закрыть Ombrin, текущие встреча и запись завершатся. Сохранить записанное или удалить?</translation>
    </message>
    <message id="Leaving this screen ends the meeting in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Если уйти с этого экрана, текущая встреча завершится. Сохранить записанное или удалить?</translation>
    </message>
    <message id="Leaving this screen ends the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Если уйти с этого экрана, текущая запись завершится. Сохранить записанное или удалить?</translation>
    </message>
    <message id="Your notes database couldn’t be opened and was reset. The old database was kept beside it as “%1”.">
        <source></source>
        <translation>Базу заметок не удалось открыть, и она была сброшена. Старая база сохранена рядом под именем «%1».</translation>
    </message>
    <message id="Aprox &lt; 1 min">
        <source></source>
        <translation>Прибл. &lt; 1 мин</translation>
    </message>
    <message id="Enjoy Summary">
        <source></source>
        <translation>Открыть сводку</translation>
    </message>
    <message id="a few minutes">
        <source></source>
        <translation>несколько минут</translation>
    </message>
    <message id="View Note">
        <source></source>
        <translation>Открыть заметку</translation>
    </message>
    <message id="Uploading...">
        <source></source>
        <translation>Загрузка…</translation>
    </message>
    <message id="Transcribing">
        <source></source>
        <translation>Расшифровка</translation>
    </message>
    <message id="Identifying Speakers">
        <source></source>
        <translation>Определение говорящих</translation>
    </message>
    <message id="Choosing best template">
        <source></source>
        <translation>Выбор лучшего шаблона</translation>
    </message>
    <message id="Summarizing">
        <source></source>
        <translation>Составление сводки</translation>
    </message>
    <message id="Finishing Up...">
        <source></source>
        <translation>Завершение…</translation>
    </message>
    <message id="Speaker">
        <source></source>
        <translation>Говорящий</translation>
    </message>
    <message id="Speaker %1">
        <source></source>
        <translation>Говорящий %1</translation>
    </message>
    <message id="The server refused the connection.">
        <source></source>
        <translation>Сервер отклонил подключение.</translation>
    </message>
    <message id="A secure connection to the server could not be made.">
        <source></source>
        <translation>Не удалось установить защищённое подключение к серверу.</translation>
    </message>
    <message id="The internet connection appears to be offline.">
        <source></source>
        <translation>Похоже, подключение к интернету отсутствует.</translation>
    </message>
    <message id="The server “%1” could not be found. Check your internet connection.">
        <source></source>
        <translation>Сервер «%1» не найден. Проверьте подключение к интернету.</translation>
    </message>
    <message id="Preparing audio…">
        <source></source>
        <translation>Подготовка аудио…</translation>
    </message>
    <message id="Nothing was recorded: no sound came from the microphone. Check that it is connected, switched on and not muted, then try again.">
        <source></source>
        <translation>Ничего не записано: с микрофона не поступил звук. Проверьте, что он подключён, включён и звук на нём не выключен, затем повторите попытку.</translation>
    </message>
    <message id="No microphone was found. Connect a microphone, or choose one as the input device in your desktop's sound settings, then try again.">
        <source></source>
        <translation>Микрофон не найден. Подключите микрофон или выберите его как устройство ввода в настройках звука рабочего стола, затем повторите попытку.</translation>
    </message>
    <message id="Nothing was saved: the disk took none of the recording (it may be full). Free some space, then try again.">
        <source></source>
        <translation>Ничего не сохранено: диск не принял ни части записи (возможно, он заполнен). Освободите место и попробуйте ещё раз.</translation>
    </message>
    <message id="The disk stopped taking the recording (it may be full). What was saved until then is kept — save it now.">
        <source></source>
        <translation>Диск перестал принимать запись (возможно, он заполнен). Всё, что было сохранено до этого момента, сохранено — сохраните запись сейчас.</translation>
    </message>
    <message id="DISK ERROR">
        <source></source>
        <translation>ОШИБКА ДИСКА</translation>
    </message>
    <message id="The disk did not take a new recording (it may be full or read-only).">
        <source></source>
        <translation>Диск не принял новую запись (возможно, он заполнен или доступен только для чтения).</translation>
    </message>
    <message id="Folder Name">
        <source></source>
        <translation>Название папки</translation>
    </message>
    <message id="NOT RECORDING">
        <source></source>
        <translation>НЕТ ЗАПИСИ</translation>
    </message>
    <message id="The audio of this recording was lost: it had not reached the disk when Ombrin closed.">
        <source></source>
        <translation>Звук этой записи потерян: когда Ombrin закрылся, он ещё не был записан на диск.</translation>
    </message>
    <message id="The conversion was stopped.">
        <source></source>
        <translation>Преобразование остановлено.</translation>
    </message>
    <message id="The disk took none of the meeting's audio (it may be full), and nothing more is recorded. Done saves the transcript so far, without audio.">
        <source></source>
        <translation>Диск не принял ни части звука встречи (возможно, он заполнен), и больше ничего не записывается. «Готово» сохранит полученную на данный момент расшифровку, без звука.</translation>
    </message>
    <message id="Transcription failed — the audio was lost">
        <source></source>
        <translation>Не удалось расшифровать — звук потерян</translation>
    </message>
    <message id="Your recording is still being written to the disk. Keep Ombrin open until it is saved; transcription starts then.">
        <source></source>
        <translation>Ваша запись ещё записывается на диск. Не закрывайте Ombrin, пока она не сохранится; после этого начнётся расшифровка.</translation>
    </message>
    <message id="Ombrin is still finishing a recording on the disk. It will start as soon as the disk answers.">
        <source></source>
        <translation>Ombrin ещё дописывает запись на диск. Он запустится, как только диск ответит.</translation>
    </message>
    <message id="Ombrin is already open but does not answer yet. It will come forward as soon as it does.">
        <source></source>
        <translation>Ombrin уже открыт, но пока не отвечает. Он появится, как только ответит.</translation>
    </message>
    <message id="Ombrin is still finishing a recording on the disk and could not start. Try again once the disk answers.">
        <source></source>
        <translation>Ombrin ещё дописывает запись на диск и не смог запуститься. Попробуйте ещё раз, когда диск ответит.</translation>
    </message>
    <message id="Ombrin is already open but did not answer. Try again in a moment.">
        <source></source>
        <translation>Ombrin уже открыт, но не ответил. Попробуйте ещё раз чуть позже.</translation>
    </message>
    <message id="The copy was stopped.">
        <source></source>
        <translation>Копирование остановлено.</translation>
    </message>
    <message id="Ombrin will close when the recording is saved.">
        <source></source>
        <translation>Ombrin закроется, когда запись будет сохранена.</translation>
    </message>
    <message id="The file “%1” changed while it was being sent.">
        <source></source>
        <translation>Файл «%1» изменился во время отправки.</translation>
    </message>
    <message id="Still being written to the disk…">
        <source></source>
        <translation>Ещё записывается на диск…</translation>
    </message>
    <message id="Ombrin is still closing. It will start as soon as it has closed.">
        <source></source>
        <translation>Ombrin ещё закрывается. Он запустится, как только закроется.</translation>
    </message>
    <message id="Ombrin is still closing and could not start. Try again in a moment.">
        <source></source>
        <translation>Ombrin ещё закрывается и не смог запуститься. Попробуйте ещё раз чуть позже.</translation>
    </message>
    <message id="The audio after a damaged part of the file could not be read">
        <source></source>
        <translation>Не удалось прочитать звук после повреждённой части файла</translation>
    </message>
    <message id="The file holds data that may be audio, but none of it could be read.">
        <source></source>
        <translation>В файле есть данные, которые могут быть звуком, но ничего из них прочитать не удалось.</translation>
    </message>
</context>
</TS>
