<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="Ombrin">
        <source></source>
        <translation>Ombrin</translation>
    </message>
    <message id="Anything with a voice becomes a note.">
        <source></source>
        <translation>Sesi olan her şey bir nota dönüşür.</translation>
    </message>
    <message id="Continue with email">
        <source></source>
        <translation>E-postayla devam et</translation>
    </message>
    <message id="Continue as guest">
        <source></source>
        <translation>Misafir olarak devam et</translation>
    </message>
    <message id="Privacy Policy">
        <source></source>
        <translation>Gizlilik Politikası</translation>
    </message>
    <message id="Change">
        <source></source>
        <translation>Değiştir</translation>
    </message>
    <message id="What's your email?">
        <source></source>
        <translation>E-posta adresiniz nedir?</translation>
    </message>
    <message id="We'll check if you already have an account or help you create one.">
        <source></source>
        <translation>Zaten bir hesabınız olup olmadığını kontrol edeceğiz ya da hesap oluşturmanıza yardımcı olacağız.</translation>
    </message>
    <message id="Email address">
        <source></source>
        <translation>E-posta adresi</translation>
    </message>
    <message id="Enter your email">
        <source></source>
        <translation>E-postanızı girin</translation>
    </message>
    <message id="Welcome — let's set&#xA;up your account">
        <source></source>
        <translation>Hoş geldiniz — hesabınızı
birlikte kuralım</translation>
    </message>
    <message id="First name">
        <source></source>
        <translation>Ad</translation>
    </message>
    <message id="Enter your first name">
        <source></source>
        <translation>Adınızı girin</translation>
    </message>
    <message id="Password">
        <source></source>
        <translation>Parola</translation>
    </message>
    <message id="We'll email you a 6-digit code to confirm this address.">
        <source></source>
        <translation>Bu adresi doğrulamak için size e-postayla 6 haneli bir kod göndereceğiz.</translation>
    </message>
    <message id="Confirm your email">
        <source></source>
        <translation>E-postanızı doğrulayın</translation>
    </message>
    <message id="Your 6-digit code">
        <source></source>
        <translation>6 haneli kodunuz</translation>
    </message>
    <message id="Send a new code">
        <source></source>
        <translation>Yeni kod gönder</translation>
    </message>
    <message id="Your Ombrin account is ready.">
        <source></source>
        <translation>Ombrin hesabınız hazır.</translation>
    </message>
    <message id="You can manage your account anytime in Settings.">
        <source></source>
        <translation>Hesabınızı istediğiniz zaman Ayarlar’dan yönetebilirsiniz.</translation>
    </message>
    <message id="Welcome back, %1">
        <source></source>
        <translation>Tekrar hoş geldiniz, %1</translation>
    </message>
    <message id="Welcome back">
        <source></source>
        <translation>Tekrar hoş geldiniz</translation>
    </message>
    <message id="You're all set, %1">
        <source></source>
        <translation>Her şey hazır, %1</translation>
    </message>
    <message id="Continue with Google">
        <source></source>
        <translation>Google ile devam et</translation>
    </message>
    <message id="Continue conversation">
        <source></source>
        <translation>Sohbete devam et</translation>
    </message>
    <message id="Send">
        <source></source>
        <translation>Gönder</translation>
    </message>
    <message id="New tool">
        <source></source>
        <translation>Yeni araç</translation>
    </message>
    <message id="AI Tools">
        <source></source>
        <translation>YZ Araçları</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Kapat</translation>
    </message>
    <message id="Clear conversation">
        <source></source>
        <translation>Sohbeti temizle</translation>
    </message>
    <message id="Ask anything about this transcript…">
        <source></source>
        <translation>Bu döküm hakkında her şeyi sorun…</translation>
    </message>
    <message id="Star the actions you use most and they'll show up here.">
        <source></source>
        <translation>En çok kullandığınız işlemleri yıldızlayın, burada görünsünler.</translation>
    </message>
    <message id="More languages…">
        <source></source>
        <translation>Daha fazla dil…</translation>
    </message>
    <message id="Create your own AI tool">
        <source></source>
        <translation>Kendi YZ aracınızı oluşturun</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>Düzenle</translation>
    </message>
    <message id="Remove from Favorites">
        <source></source>
        <translation>Favorilerden kaldır</translation>
    </message>
    <message id="Add to Favorites">
        <source></source>
        <translation>Favorilere ekle</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>Sil</translation>
    </message>
    <message id="Delete “%1”?">
        <source></source>
        <translation>“%1” silinsin mi?</translation>
    </message>
    <message id="This can't be undone.">
        <source></source>
        <translation>Bu işlem geri alınamaz.</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>Vazgeç</translation>
    </message>
    <message id="Clear this conversation?">
        <source></source>
        <translation>Bu sohbet temizlensin mi?</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>Temizle</translation>
    </message>
    <message id="More options">
        <source></source>
        <translation>Diğer seçenekler</translation>
    </message>
    <message id="Templates">
        <source></source>
        <translation>Şablonlar</translation>
    </message>
    <message id="Tell the AI exactly what to do with the transcript…">
        <source></source>
        <translation>Dökümle tam olarak ne yapacağını YZ’ye söyleyin…</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Kaydet</translation>
    </message>
    <message id="Edit AI Tool">
        <source></source>
        <translation>YZ aracını düzenle</translation>
    </message>
    <message id="New AI Tool">
        <source></source>
        <translation>Yeni YZ aracı</translation>
    </message>
    <message id="View Privacy Policy">
        <source></source>
        <translation>Gizlilik Politikasını görüntüle</translation>
    </message>
    <message id="I Understand">
        <source></source>
        <translation>Anladım</translation>
    </message>
    <message id="How Ombrin Handles Your Audio">
        <source></source>
        <translation>Ombrin sesinizi nasıl işler</translation>
    </message>
    <message id="To transcribe your voice and power AI features, Ombrin sends your audio recordings and transcripts to OpenAI for processing. Ombrin never sends your name, email, or account details along with your audio — and creating an account is optional. OpenAI does not use this data to train its models and deletes it within 30 days. Your notes are stored on your device, and you can delete all your data anytime in Settings.">
        <source></source>
        <translation>Sesinizi yazıya dökmek ve YZ özelliklerini çalıştırmak için Ombrin, ses kayıtlarınızı ve dökümlerinizi işlenmek üzere OpenAI’a gönderir. Ombrin sesinizle birlikte adınızı, e-postanızı veya hesap bilgilerinizi asla göndermez; hesap oluşturmak da isteğe bağlıdır. OpenAI bu verileri modellerini eğitmek için kullanmaz ve 30 gün içinde siler. Notlarınız cihazınızda saklanır ve tüm verilerinizi istediğiniz zaman Ayarlar’dan silebilirsiniz.</translation>
    </message>
    <message id="Select a note">
        <source></source>
        <translation>Bir not seçin</translation>
    </message>
    <message id="Choose a note from the list, or record something new.">
        <source></source>
        <translation>Listeden bir not seçin ya da yeni bir şey kaydedin.</translation>
    </message>
    <message id="Storage Problem">
        <source></source>
        <translation>Depolama Sorunu</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>Tamam</translation>
    </message>
    <message id="How's Ombrin working for you?">
        <source></source>
        <translation>Ombrin işinizi görüyor mu?</translation>
    </message>
    <message id="Loving it">
        <source></source>
        <translation>Bayıldım</translation>
    </message>
    <message id="Could be better">
        <source></source>
        <translation>Daha iyi olabilir</translation>
    </message>
    <message id="Record">
        <source></source>
        <translation>Kayıt yap</translation>
    </message>
    <message id="Quick voice note">
        <source></source>
        <translation>Hızlı sesli not</translation>
    </message>
    <message id="Live meeting">
        <source></source>
        <translation>Canlı toplantı</translation>
    </message>
    <message id="Real-time transcript with speakers">
        <source></source>
        <translation>Konuşmacılı gerçek zamanlı döküm</translation>
    </message>
    <message id="Import">
        <source></source>
        <translation>İçe aktar</translation>
    </message>
    <message id="Audio, video, podcasts &amp; links">
        <source></source>
        <translation>Ses, video, podcast ve bağlantılar</translation>
    </message>
    <message id="Home">
        <source></source>
        <translation>Ana Sayfa</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>Ayarlar</translation>
    </message>
    <message id="Answer length">
        <source></source>
        <translation>Yanıt uzunluğu</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Kopyala</translation>
    </message>
    <message id="Share">
        <source></source>
        <translation>Paylaş</translation>
    </message>
    <message id="Conversation">
        <source></source>
        <translation>Sohbet</translation>
    </message>
    <message id="Thinking...">
        <source></source>
        <translation>Düşünüyor...</translation>
    </message>
    <message id="How can I help you?">
        <source></source>
        <translation>Size nasıl yardımcı olabilirim?</translation>
    </message>
    <message id="Error">
        <source></source>
        <translation>Hata</translation>
    </message>
    <message id="Something went wrong">
        <source></source>
        <translation>Bir sorun oluştu</translation>
    </message>
    <message id="Clear conversation?">
        <source></source>
        <translation>Sohbet temizlensin mi?</translation>
    </message>
    <message id="This cannot be undone.">
        <source></source>
        <translation>Bu işlem geri alınamaz.</translation>
    </message>
    <message id="Translate To">
        <source></source>
        <translation>Şu dile çevir</translation>
    </message>
    <message id="Auto-Detect Language">
        <source></source>
        <translation>Dili otomatik algıla</translation>
    </message>
    <message id="Preferred">
        <source></source>
        <translation>Tercih edilenler</translation>
    </message>
    <message id="All Languages">
        <source></source>
        <translation>Tüm diller</translation>
    </message>
    <message id="Add to Ombrin">
        <source></source>
        <translation>Ombrin’e ekle</translation>
    </message>
    <message id="Coming soon">
        <source></source>
        <translation>Çok yakında</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>Bugün</translation>
    </message>
    <message id="Yesterday">
        <source></source>
        <translation>Dün</translation>
    </message>
    <message id="All">
        <source></source>
        <translation>Tümü</translation>
    </message>
    <message id="Edit Folder">
        <source></source>
        <translation>Klasörü düzenle</translation>
    </message>
    <message id="Delete Folder">
        <source></source>
        <translation>Klasörü sil</translation>
    </message>
    <message id="e.g. Work Meetings">
        <source></source>
        <translation>ör. İş Toplantıları</translation>
    </message>
    <message id="This video has no captions in your language. Choose one:">
        <source></source>
        <translation>Bu videoda sizin dilinizde altyazı yok. Bir dil seçin:</translation>
    </message>
    <message id="This video doesn't have captions we can use. Try another video.">
        <source></source>
        <translation>Bu videoda kullanabileceğimiz bir altyazı yok. Başka bir video deneyin.</translation>
    </message>
    <message id="Ombrin is busy right now. Please try again in a moment.">
        <source></source>
        <translation>Ombrin şu anda meşgul. Lütfen biraz sonra tekrar deneyin.</translation>
    </message>
    <message id="This is taking longer than expected. Check your connection and try again.">
        <source></source>
        <translation>Bu, beklenenden uzun sürüyor. Bağlantınızı kontrol edip tekrar deneyin.</translation>
    </message>
    <message id="Couldn't reach Ombrin. Check your connection and try again.">
        <source></source>
        <translation>Ombrin’e ulaşılamadı. Bağlantınızı kontrol edip tekrar deneyin.</translation>
    </message>
    <message id="Move to Folder">
        <source></source>
        <translation>Klasöre taşı</translation>
    </message>
    <message id="All Notes">
        <source></source>
        <translation>Tüm Notlar</translation>
    </message>
    <message id="New Folder">
        <source></source>
        <translation>Yeni Klasör</translation>
    </message>
    <message id="%1 · %2">
        <source></source>
        <translation>%1 · %2</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>Geri</translation>
    </message>
    <message id="Transcribing…">
        <source></source>
        <translation>Yazıya dökülüyor…</translation>
    </message>
    <message id="Transcribing… about a minute">
        <source></source>
        <translation>Yazıya dökülüyor… yaklaşık bir dakika</translation>
    </message>
    <message id="Transcribing… a few minutes">
        <source></source>
        <translation>Yazıya dökülüyor… birkaç dakika</translation>
    </message>
    <message id="Transcribing… this may take several minutes">
        <source></source>
        <translation>Yazıya dökülüyor… bu birkaç dakika sürebilir</translation>
    </message>
    <message id="· Taking longer than usual…">
        <source></source>
        <translation>· Her zamankinden uzun sürüyor…</translation>
    </message>
    <message id="· %1">
        <source></source>
        <translation>· %1</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>Notlar</translation>
    </message>
    <message id="Search notes &amp; transcripts">
        <source></source>
        <translation>Notlarda ve dökümlerde ara</translation>
    </message>
    <message id="No recordings in this folder">
        <source></source>
        <translation>Bu klasörde kayıt yok</translation>
    </message>
    <message id="Move recordings here, or record a new one.">
        <source></source>
        <translation>Kayıtları buraya taşıyın ya da yeni bir kayıt yapın.</translation>
    </message>
    <message id="No recordings yet">
        <source></source>
        <translation>Henüz kayıt yok</translation>
    </message>
    <message id="Movies">
        <source></source>
        <translation>Videolar</translation>
    </message>
    <message id="Audio">
        <source></source>
        <translation>Ses</translation>
    </message>
    <message id="Upload video">
        <source></source>
        <translation>Video yükle</translation>
    </message>
    <message id="Upload audio">
        <source></source>
        <translation>Ses yükle</translation>
    </message>
    <message id="An unknown error occurred">
        <source></source>
        <translation>Bilinmeyen bir hata oluştu</translation>
    </message>
    <message id="Rename Note">
        <source></source>
        <translation>Notu yeniden adlandır</translation>
    </message>
    <message id="Enter a new name for this note">
        <source></source>
        <translation>Bu not için yeni bir ad girin</translation>
    </message>
    <message id="Note title">
        <source></source>
        <translation>Not başlığı</translation>
    </message>
    <message id="Delete Folder?">
        <source></source>
        <translation>Klasör silinsin mi?</translation>
    </message>
    <message id="Notes in this folder will be moved to All Notes.">
        <source></source>
        <translation>Bu klasördeki notlar Tüm Notlar’a taşınacak.</translation>
    </message>
    <message id="Rename">
        <source></source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message id="Share as">
        <source></source>
        <translation>Şu biçimde paylaş</translation>
    </message>
    <message id="Copy Transcript">
        <source></source>
        <translation>Dökümü kopyala</translation>
    </message>
    <message id="Reconnecting…">
        <source></source>
        <translation>Yeniden bağlanılıyor…</translation>
    </message>
    <message id="The connection dropped, so we're saving your meeting from the recording. Hang tight — nothing is lost.">
        <source></source>
        <translation>Bağlantı koptu, bu yüzden toplantınızı kayıttan kaydediyoruz. Biraz bekleyin — hiçbir şey kaybolmadı.</translation>
    </message>
    <message id="Discard">
        <source></source>
        <translation>At</translation>
    </message>
    <message id="Stop and save">
        <source></source>
        <translation>Durdur ve kaydet</translation>
    </message>
    <message id="Listening…">
        <source></source>
        <translation>Dinleniyor…</translation>
    </message>
    <message id="Start talking — the transcript will appear here, with each speaker labeled.">
        <source></source>
        <translation>Konuşmaya başlayın — döküm, her konuşmacı etiketlenmiş olarak burada görünecek.</translation>
    </message>
    <message id="Couldn't start live transcription">
        <source></source>
        <translation>Canlı döküm başlatılamadı</translation>
    </message>
    <message id="Rename speaker">
        <source></source>
        <translation>Konuşmacıyı yeniden adlandır</translation>
    </message>
    <message id="Name (e.g. Maya)">
        <source></source>
        <translation>Ad (ör. Maya)</translation>
    </message>
    <message id="This name is used everywhere in this note.">
        <source></source>
        <translation>Bu ad, bu notun her yerinde kullanılır.</translation>
    </message>
    <message id="Meeting">
        <source></source>
        <translation>Toplantı</translation>
    </message>
    <message id="Couldn't join the meeting">
        <source></source>
        <translation>Toplantıya katılınamadı</translation>
    </message>
    <message id="The transcript appears here once people start talking. Ombrin is visible in the participant list as “Ombrin Notetaker.”">
        <source></source>
        <translation>Katılımcılar konuşmaya başlayınca döküm burada görünür. Ombrin, katılımcı listesinde “Ombrin Notetaker” olarak görünür.</translation>
    </message>
    <message id="Join">
        <source></source>
        <translation>Katıl</translation>
    </message>
    <message id="Connect Google Calendar">
        <source></source>
        <translation>Google Takvim’i bağla</translation>
    </message>
    <message id="Join a meeting">
        <source></source>
        <translation>Bir toplantıya katıl</translation>
    </message>
    <message id="FROM YOUR CALENDAR">
        <source></source>
        <translation>TAKVİMİNİZDEN</translation>
    </message>
    <message id="Loading your meetings…">
        <source></source>
        <translation>Toplantılarınız yükleniyor…</translation>
    </message>
    <message id="No upcoming meetings with a video link in the next 7 days.">
        <source></source>
        <translation>Önümüzdeki 7 gün içinde video bağlantılı toplantı yok.</translation>
    </message>
    <message id="Disconnect calendar">
        <source></source>
        <translation>Takvimin bağlantısını kes</translation>
    </message>
    <message id="OR PASTE A LINK">
        <source></source>
        <translation>YA DA BİR BAĞLANTI YAPIŞTIRIN</translation>
    </message>
    <message id="Join meeting">
        <source></source>
        <translation>Toplantıya katıl</translation>
    </message>
    <message id="Ombrin joins as “Ombrin Notetaker” — everyone in the meeting can see it's there.">
        <source></source>
        <translation>Ombrin, “Ombrin Notetaker” olarak katılır — toplantıdaki herkes orada olduğunu görebilir.</translation>
    </message>
    <message id="Automatic">
        <source></source>
        <translation>Otomatik</translation>
    </message>
    <message id="Detect any language (recommended)">
        <source></source>
        <translation>Her dili algıla (önerilen)</translation>
    </message>
    <message id="Meeting languages">
        <source></source>
        <translation>Toplantı dilleri</translation>
    </message>
    <message id="Ombrin detects any language automatically — you don't need to know them in advance. Only if similar languages get mixed up (like Japanese and Chinese) does picking the ones you expect help keep them apart.">
        <source></source>
        <translation>Ombrin her dili otomatik olarak algılar — dilleri önceden bilmeniz gerekmez. Yalnızca benzer diller (Japonca ve Çince gibi) karıştığında beklediğiniz dilleri seçmek onları ayırt etmeye yardımcı olur.</translation>
    </message>
    <message id="OR PICK SPECIFIC LANGUAGES">
        <source></source>
        <translation>YA DA BELİRLİ DİLLERİ SEÇİN</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>Duraklat</translation>
    </message>
    <message id="Play">
        <source></source>
        <translation>Oynat</translation>
    </message>
    <message id="Skip forward 15 seconds">
        <source></source>
        <translation>15 saniye ileri</translation>
    </message>
    <message id="Skip back 15 seconds">
        <source></source>
        <translation>15 saniye geri</translation>
    </message>
    <message id="Regenerating…">
        <source></source>
        <translation>Yeniden oluşturuluyor…</translation>
    </message>
    <message id="Generating summary…">
        <source></source>
        <translation>Özet oluşturuluyor…</translation>
    </message>
    <message id="Playback speed">
        <source></source>
        <translation>Oynatma hızı</translation>
    </message>
    <message id="Share or export">
        <source></source>
        <translation>Paylaş veya dışa aktar</translation>
    </message>
    <message id="Actions">
        <source></source>
        <translation>İşlemler</translation>
    </message>
    <message id="Copy Summary">
        <source></source>
        <translation>Özeti kopyala</translation>
    </message>
    <message id="Copy Translation">
        <source></source>
        <translation>Çeviriyi kopyala</translation>
    </message>
    <message id="Delete Note">
        <source></source>
        <translation>Notu sil</translation>
    </message>
    <message id="Tools">
        <source></source>
        <translation>Araçlar</translation>
    </message>
    <message id="It is safe to leave. We'll notify you when it's ready.">
        <source></source>
        <translation>Buradan ayrılabilirsiniz. Hazır olduğunda size haber vereceğiz.</translation>
    </message>
    <message id="Transcription failed">
        <source></source>
        <translation>Döküm başarısız oldu</translation>
    </message>
    <message id="Your audio is saved.">
        <source></source>
        <translation>Sesiniz kaydedildi.</translation>
    </message>
    <message id="Try Again">
        <source></source>
        <translation>Tekrar dene</translation>
    </message>
    <message id="Length">
        <source></source>
        <translation>Uzunluk</translation>
    </message>
    <message id="Regenerate">
        <source></source>
        <translation>Yeniden oluştur</translation>
    </message>
    <message id="Preparing your summary…">
        <source></source>
        <translation>Özetiniz hazırlanıyor…</translation>
    </message>
    <message id="No summary yet">
        <source></source>
        <translation>Henüz özet yok</translation>
    </message>
    <message id="Generate an AI summary of this note.">
        <source></source>
        <translation>Bu not için bir YZ özeti oluşturun.</translation>
    </message>
    <message id="Generate Summary">
        <source></source>
        <translation>Özet oluştur</translation>
    </message>
    <message id="Translate">
        <source></source>
        <translation>Çevir</translation>
    </message>
    <message id="Transcript">
        <source></source>
        <translation>Döküm</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>Bitti</translation>
    </message>
    <message id="Ask AI about this transcript…">
        <source></source>
        <translation>Bu döküm hakkında YZ’ye sorun…</translation>
    </message>
    <message id="Ask AI about this transcript">
        <source></source>
        <translation>Bu döküm hakkında YZ’ye sor</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Devam</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>Atla</translation>
    </message>
    <message id="now">
        <source></source>
        <translation>şimdi</translation>
    </message>
    <message id="Your note is ready — “Launch Planning”">
        <source></source>
        <translation>Notunuz hazır — “Lansman Planlaması”</translation>
    </message>
    <message id="Enable notifications">
        <source></source>
        <translation>Bildirimleri aç</translation>
    </message>
    <message id="Not now">
        <source></source>
        <translation>Şimdi değil</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>Sistem</translation>
    </message>
    <message id="Languages">
        <source></source>
        <translation>Diller</translation>
    </message>
    <message id="Get help">
        <source></source>
        <translation>Yardım al</translation>
    </message>
    <message id="Include your Device ID when contacting support — it helps us find your data without any personal info.">
        <source></source>
        <translation>Destekle iletişime geçerken Cihaz Kimliğinizi ekleyin — hiçbir kişisel bilgi olmadan verilerinizi bulmamıza yardımcı olur.</translation>
    </message>
    <message id="Contact support">
        <source></source>
        <translation>Destekle iletişime geç</translation>
    </message>
    <message id="Device ID">
        <source></source>
        <translation>Cihaz Kimliği</translation>
    </message>
    <message id="Legal">
        <source></source>
        <translation>Yasal</translation>
    </message>
    <message id="Terms of Service">
        <source></source>
        <translation>Hizmet Koşulları</translation>
    </message>
    <message id="Quality">
        <source></source>
        <translation>Kalite</translation>
    </message>
    <message id="Behavior">
        <source></source>
        <translation>Davranış</translation>
    </message>
    <message id="Haptic Feedback">
        <source></source>
        <translation>Dokunsal Geri Bildirim</translation>
    </message>
    <message id="Vibrate on record start/stop">
        <source></source>
        <translation>Kayıt başlarken/dururken titret</translation>
    </message>
    <message id="Delete Everything">
        <source></source>
        <translation>Her Şeyi Sil</translation>
    </message>
    <message id="Share Ombrin">
        <source></source>
        <translation>Ombrin’i paylaş</translation>
    </message>
    <message id="Rate Ombrin">
        <source></source>
        <translation>Ombrin’i değerlendir</translation>
    </message>
    <message id="Preferences">
        <source></source>
        <translation>Tercihler</translation>
    </message>
    <message id="Theme">
        <source></source>
        <translation>Tema</translation>
    </message>
    <message id="App Language">
        <source></source>
        <translation>Uygulama Dili</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>Dil</translation>
    </message>
    <message id="Summary language">
        <source></source>
        <translation>Özet dili</translation>
    </message>
    <message id="Data">
        <source></source>
        <translation>Veriler</translation>
    </message>
    <message id="Recording">
        <source></source>
        <translation>Kayıt</translation>
    </message>
    <message id="Storage">
        <source></source>
        <translation>Depolama</translation>
    </message>
    <message id="Support">
        <source></source>
        <translation>Destek</translation>
    </message>
    <message id="Share feedback">
        <source></source>
        <translation>Geri bildirim gönder</translation>
    </message>
    <message id="Report a bug">
        <source></source>
        <translation>Hata bildir</translation>
    </message>
    <message id="Help Center">
        <source></source>
        <translation>Yardım Merkezi</translation>
    </message>
    <message id="Account">
        <source></source>
        <translation>Hesap</translation>
    </message>
    <message id="Permanently removes all your notes, transcripts, and usage history from this device and our servers. This cannot be undone. Your Device ID for support requests is in Help Center.">
        <source></source>
        <translation>Tüm notlarınızı, dökümlerinizi ve kullanım geçmişinizi bu cihazdan ve sunucularımızdan kalıcı olarak siler. Bu işlem geri alınamaz. Destek talepleri için Cihaz Kimliğiniz Yardım Merkezi’nde.</translation>
    </message>
    <message id="Delete All My Data">
        <source></source>
        <translation>Tüm Verilerimi Sil</translation>
    </message>
    <message id="Back up &amp; sync notes">
        <source></source>
        <translation>Notları yedekle ve eşitle</translation>
    </message>
    <message id="Transcripts and summaries only — audio stays on this device">
        <source></source>
        <translation>Yalnızca dökümler ve özetler — ses bu cihazda kalır</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>Eşitleniyor…</translation>
    </message>
    <message id="Sync Now">
        <source></source>
        <translation>Şimdi eşitle</translation>
    </message>
    <message id="Sign out of Ombrin?">
        <source></source>
        <translation>Ombrin’den çıkış yapılsın mı?</translation>
    </message>
    <message id="Your notes stay on this device. This device continues as a guest.">
        <source></source>
        <translation>Notlarınız bu cihazda kalır. Bu cihaz misafir olarak devam eder.</translation>
    </message>
    <message id="Sign Out">
        <source></source>
        <translation>Çıkış yap</translation>
    </message>
    <message id="Delete all your data?">
        <source></source>
        <translation>Tüm verileriniz silinsin mi?</translation>
    </message>
    <message id="This will permanently delete:&#xA;&#xA;• All your notes and transcripts on this device&#xA;• Your anonymous account and usage history on our servers&#xA;&#xA;This cannot be undone.">
        <source></source>
        <translation>Şunlar kalıcı olarak silinecek:

• Bu cihazdaki tüm notlarınız ve dökümleriniz
• Sunucularımızdaki anonim hesabınız ve kullanım geçmişiniz

Bu işlem geri alınamaz.</translation>
    </message>
    <message id="Data Deleted">
        <source></source>
        <translation>Veriler Silindi</translation>
    </message>
    <message id="Could Not Delete">
        <source></source>
        <translation>Silinemedi</translation>
    </message>
    <message id="Link Copied">
        <source></source>
        <translation>Bağlantı Kopyalandı</translation>
    </message>
    <message id="The Ombrin web address is on the clipboard. Paste it anywhere to share it.">
        <source></source>
        <translation>Ombrin web adresi panoya kopyalandı. Paylaşmak için istediğiniz yere yapıştırın.</translation>
    </message>
    <message id="The language your AI summaries are written in. “Match recording” uses whatever language was spoken or imported — pick a specific language to always get summaries in it.">
        <source></source>
        <translation>YZ özetlerinizin yazıldığı dil. “Kayıtla aynı”, konuşulan ya da içe aktarılan dili kullanır — özetleri her zaman belirli bir dilde almak için o dili seçin.</translation>
    </message>
    <message id="Sync Theme">
        <source></source>
        <translation>Temayı eşitle</translation>
    </message>
    <message id="Sync your theme across devices">
        <source></source>
        <translation>Temanızı cihazlar arasında eşitleyin</translation>
    </message>
    <message id="Dark Mode">
        <source></source>
        <translation>Koyu Mod</translation>
    </message>
    <message id="Use a dark appearance for Ombrin">
        <source></source>
        <translation>Ombrin için koyu görünüm kullan</translation>
    </message>
    <message id="Search languages">
        <source></source>
        <translation>Dil ara</translation>
    </message>
    <message id="Share AI Result">
        <source></source>
        <translation>YZ Sonucunu Paylaş</translation>
    </message>
    <message id="Generating Word file…">
        <source></source>
        <translation>Word dosyası oluşturuluyor…</translation>
    </message>
    <message id="Export Failed">
        <source></source>
        <translation>Dışa Aktarma Başarısız</translation>
    </message>
    <message id="Save As…">
        <source></source>
        <translation>Farklı Kaydet…</translation>
    </message>
    <message id="Open With Default App">
        <source></source>
        <translation>Varsayılan uygulamayla aç</translation>
    </message>
    <message id="%n messages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n mesaj</numerusform>
        </translation>
    </message>
    <message id="%n notes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n not</numerusform>
        </translation>
    </message>
    <message id="Favorites">
        <source></source>
        <translation>Favoriler</translation>
    </message>
    <message id="Summary">
        <source></source>
        <translation>Özet</translation>
    </message>
    <message id="Rewrite">
        <source></source>
        <translation>Yeniden yaz</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>Sor</translation>
    </message>
    <message id="Custom">
        <source></source>
        <translation>Özel</translation>
    </message>
    <message id="Click + to add instructions">
        <source></source>
        <translation>Talimat eklemek için + simgesine tıklayın</translation>
    </message>
    <message id="Professional">
        <source></source>
        <translation>Profesyonel</translation>
    </message>
    <message id="Polished and work-ready">
        <source></source>
        <translation>Özenli ve işe hazır</translation>
    </message>
    <message id="Casual">
        <source></source>
        <translation>Gündelik</translation>
    </message>
    <message id="Relaxed and conversational">
        <source></source>
        <translation>Rahat ve sohbet havasında</translation>
    </message>
    <message id="Concise">
        <source></source>
        <translation>Öz</translation>
    </message>
    <message id="Brief, no fluff">
        <source></source>
        <translation>Kısa, lafı uzatmadan</translation>
    </message>
    <message id="Descriptive">
        <source></source>
        <translation>Betimleyici</translation>
    </message>
    <message id="Rich and detailed">
        <source></source>
        <translation>Zengin ve ayrıntılı</translation>
    </message>
    <message id="Technical">
        <source></source>
        <translation>Teknik</translation>
    </message>
    <message id="Precise and domain-accurate">
        <source></source>
        <translation>Kesin ve alanına uygun</translation>
    </message>
    <message id="Formal email">
        <source></source>
        <translation>Resmî e-posta</translation>
    </message>
    <message id="Email-ready and formal">
        <source></source>
        <translation>Resmî ve gönderilmeye hazır</translation>
    </message>
    <message id="Academic">
        <source></source>
        <translation>Akademik</translation>
    </message>
    <message id="Scholarly and structured">
        <source></source>
        <translation>Bilimsel ve düzenli</translation>
    </message>
    <message id="Journal">
        <source></source>
        <translation>Günlük</translation>
    </message>
    <message id="Reflective, first-person">
        <source></source>
        <translation>Düşünceli, birinci tekil şahıs</translation>
    </message>
    <message id="Social post">
        <source></source>
        <translation>Sosyal medya gönderisi</translation>
    </message>
    <message id="Punchy and shareable">
        <source></source>
        <translation>Çarpıcı ve paylaşılabilir</translation>
    </message>
    <message id="Formal and precise">
        <source></source>
        <translation>Resmî ve kesin</translation>
    </message>
    <message id="Medical">
        <source></source>
        <translation>Tıbbi</translation>
    </message>
    <message id="Clinical and precise">
        <source></source>
        <translation>Klinik ve kesin</translation>
    </message>
    <message id="Quick summary">
        <source></source>
        <translation>Hızlı özet</translation>
    </message>
    <message id="A few tight sentences">
        <source></source>
        <translation>Birkaç derli toplu cümle</translation>
    </message>
    <message id="Detailed">
        <source></source>
        <translation>Ayrıntılı</translation>
    </message>
    <message id="Full breakdown by topic">
        <source></source>
        <translation>Konuya göre tam döküm</translation>
    </message>
    <message id="Bullet points">
        <source></source>
        <translation>Madde işaretleri</translation>
    </message>
    <message id="Key points as a list">
        <source></source>
        <translation>Ana noktalar liste halinde</translation>
    </message>
    <message id="Meeting minutes">
        <source></source>
        <translation>Toplantı tutanağı</translation>
    </message>
    <message id="Ready-to-send follow-up">
        <source></source>
        <translation>Gönderilmeye hazır takip notu</translation>
    </message>
    <message id="Action items">
        <source></source>
        <translation>Yapılacaklar</translation>
    </message>
    <message id="Tasks and commitments">
        <source></source>
        <translation>Görevler ve taahhütler</translation>
    </message>
    <message id="Rephrase">
        <source></source>
        <translation>Başka sözcüklerle yaz</translation>
    </message>
    <message id="Same meaning, fresh wording">
        <source></source>
        <translation>Aynı anlam, yeni ifade</translation>
    </message>
    <message id="Add structure">
        <source></source>
        <translation>Yapı ekle</translation>
    </message>
    <message id="Headings and sections">
        <source></source>
        <translation>Başlıklar ve bölümler</translation>
    </message>
    <message id="Professional tone">
        <source></source>
        <translation>Profesyonel ton</translation>
    </message>
    <message id="Polished and formal">
        <source></source>
        <translation>Özenli ve resmî</translation>
    </message>
    <message id="Fix grammar">
        <source></source>
        <translation>Dilbilgisini düzelt</translation>
    </message>
    <message id="Clean up errors only">
        <source></source>
        <translation>Yalnızca hataları düzelt</translation>
    </message>
    <message id="Simplify">
        <source></source>
        <translation>Sadeleştir</translation>
    </message>
    <message id="Plainer, easier to read">
        <source></source>
        <translation>Daha sade, daha kolay okunur</translation>
    </message>
    <message id="e.g. Weekly Recap">
        <source></source>
        <translation>ör. Haftalık Özet</translation>
    </message>
    <message id="NAME">
        <source></source>
        <translation>AD</translation>
    </message>
    <message id="What this tool does">
        <source></source>
        <translation>Bu aracın ne yaptığı</translation>
    </message>
    <message id="DESCRIPTION (OPTIONAL)">
        <source></source>
        <translation>AÇIKLAMA (İSTEĞE BAĞLI)</translation>
    </message>
    <message id="ADD INSTRUCTIONS">
        <source></source>
        <translation>TALİMAT EKLE</translation>
    </message>
    <message id="WRITING STYLE (OPTIONAL)">
        <source></source>
        <translation>YAZIM TARZI (İSTEĞE BAĞLI)</translation>
    </message>
    <message id="Match recording">
        <source></source>
        <translation>Kayıtla aynı</translation>
    </message>
    <message id="Shortest">
        <source></source>
        <translation>En kısa</translation>
    </message>
    <message id="Short">
        <source></source>
        <translation>Kısa</translation>
    </message>
    <message id="Medium">
        <source></source>
        <translation>Orta</translation>
    </message>
    <message id="Long">
        <source></source>
        <translation>Uzun</translation>
    </message>
    <message id="Longest">
        <source></source>
        <translation>En uzun</translation>
    </message>
    <message id="Capture live audio now">
        <source></source>
        <translation>Şimdi canlı ses kaydet</translation>
    </message>
    <message id="Live transcript with speakers">
        <source></source>
        <translation>Konuşmacılı canlı döküm</translation>
    </message>
    <message id="Voice memos, meetings, m4a, mp3…">
        <source></source>
        <translation>Sesli notlar, toplantılar, m4a, mp3…</translation>
    </message>
    <message id="We'll pull the audio track out">
        <source></source>
        <translation>Ses parçasını çıkaracağız</translation>
    </message>
    <message id="Import podcast">
        <source></source>
        <translation>Podcast içe aktar</translation>
    </message>
    <message id="Search any show &amp; episode">
        <source></source>
        <translation>Herhangi bir program ve bölüm arayın</translation>
    </message>
    <message id="Video link">
        <source></source>
        <translation>Video bağlantısı</translation>
    </message>
    <message id="Paste a URL, get the transcript">
        <source></source>
        <translation>Bir URL yapıştırın, dökümü alın</translation>
    </message>
    <message id="ICON">
        <source></source>
        <translation>SİMGE</translation>
    </message>
    <message id="COLOR">
        <source></source>
        <translation>RENK</translation>
    </message>
    <message id="Import from Video">
        <source></source>
        <translation>Videodan içe aktar</translation>
    </message>
    <message id="Import from Podcast">
        <source></source>
        <translation>Podcast’ten içe aktar</translation>
    </message>
    <message id="Paste a video link. We'll pull its captions and turn them into a note — the video needs to have captions.">
        <source></source>
        <translation>Bir video bağlantısı yapıştırın. Altyazılarını alıp bir nota dönüştüreceğiz — videonun altyazısı olmalıdır.</translation>
    </message>
    <message id="Paste an Apple Podcasts episode link or an RSS feed URL. We'll transcribe it in the background — the note appears now and fills in when it's ready.">
        <source></source>
        <translation>Bir Apple Podcasts bölüm bağlantısı ya da RSS akışı URL’si yapıştırın. Arka planda yazıya dökeceğiz — not hemen görünür ve hazır olduğunda dolar.</translation>
    </message>
    <message id="VIDEO LINK">
        <source></source>
        <translation>VİDEO BAĞLANTISI</translation>
    </message>
    <message id="PODCAST URL">
        <source></source>
        <translation>PODCAST URL’Sİ</translation>
    </message>
    <message id="Too many imports right now. Please try again in a moment.">
        <source></source>
        <translation>Şu anda çok fazla içe aktarma var. Lütfen biraz sonra tekrar deneyin.</translation>
    </message>
    <message id="We couldn't find that video. Check the link and try again.">
        <source></source>
        <translation>Bu video bulunamadı. Bağlantıyı kontrol edip tekrar deneyin.</translation>
    </message>
    <message id="Something went wrong. Please try again in a moment.">
        <source></source>
        <translation>Bir sorun oluştu. Lütfen biraz sonra tekrar deneyin.</translation>
    </message>
    <message id="Importing…">
        <source></source>
        <translation>İçe aktarılıyor…</translation>
    </message>
    <message id="Submitting…">
        <source></source>
        <translation>Gönderiliyor…</translation>
    </message>
    <message id="Edit title">
        <source></source>
        <translation>Başlığı düzenle</translation>
    </message>
    <message id="Move">
        <source></source>
        <translation>Taşı</translation>
    </message>
    <message id="More">
        <source></source>
        <translation>Diğer</translation>
    </message>
    <message id="Transcription failed — click to retry">
        <source></source>
        <translation>Döküm başarısız oldu — tekrar denemek için tıklayın</translation>
    </message>
    <message id="Click the record button, or import audio or video above.">
        <source></source>
        <translation>Kayıt düğmesine tıklayın ya da yukarıdan ses veya video içe aktarın.</translation>
    </message>
    <message id="RECOVERING">
        <source></source>
        <translation>KURTARILIYOR</translation>
    </message>
    <message id="CONNECTING">
        <source></source>
        <translation>BAĞLANIYOR</translation>
    </message>
    <message id="PAUSED">
        <source></source>
        <translation>DURAKLATILDI</translation>
    </message>
    <message id="RECORDING">
        <source></source>
        <translation>KAYDEDİLİYOR</translation>
    </message>
    <message id="Saving…">
        <source></source>
        <translation>Kaydediliyor…</translation>
    </message>
    <message id="Joining the meeting…">
        <source></source>
        <translation>Toplantıya katılınıyor…</translation>
    </message>
    <message id="Waiting to be let in…">
        <source></source>
        <translation>İçeri alınmayı bekliyor…</translation>
    </message>
    <message id="In the meeting — taking notes">
        <source></source>
        <translation>Toplantıda — not alıyor</translation>
    </message>
    <message id="Meeting ended">
        <source></source>
        <translation>Toplantı sona erdi</translation>
    </message>
    <message id="Couldn't join">
        <source></source>
        <translation>Katılınamadı</translation>
    </message>
    <message id="Save &amp; close">
        <source></source>
        <translation>Kaydet ve kapat</translation>
    </message>
    <message id="Leave &amp; save">
        <source></source>
        <translation>Ayrıl ve kaydet</translation>
    </message>
    <message id="See your upcoming meetings here and join with one click.">
        <source></source>
        <translation>Yaklaşan toplantılarınızı burada görün ve tek tıkla katılın.</translation>
    </message>
    <message id="AI Chat">
        <source></source>
        <translation>YZ Sohbeti</translation>
    </message>
    <message id="Paragraph">
        <source></source>
        <translation>Paragraf</translation>
    </message>
    <message id="Bullets">
        <source></source>
        <translation>Maddeler</translation>
    </message>
    <message id="Quick sync — where are we on the launch?">
        <source></source>
        <translation>Kısa bir durum — lansmanda ne aşamadayız?</translation>
    </message>
    <message id="Design's done. Shipping the build tonight.">
        <source></source>
        <translation>Tasarım bitti. Sürümü bu gece yayınlıyoruz.</translation>
    </message>
    <message id="I'll take the release notes.">
        <source></source>
        <translation>Sürüm notlarını ben alırım.</translation>
    </message>
    <message id="Launch Planning — Sprint 12">
        <source></source>
        <translation>Lansman Planlaması — Sprint 12</translation>
    </message>
    <message id="confirm launch date with the team">
        <source></source>
        <translation>lansman tarihini ekiple netleştir</translation>
    </message>
    <message id="ship tonight's build to TestFlight">
        <source></source>
        <translation>bu geceki sürümü TestFlight’a yükle</translation>
    </message>
    <message id="draft release notes by Friday">
        <source></source>
        <translation>sürüm notlarının taslağını cumaya kadar hazırla</translation>
    </message>
    <message id="book the launch retro for Tuesday">
        <source></source>
        <translation>lansman retrosunu salıya ayarla</translation>
    </message>
    <message id="share the pricing update with sales">
        <source></source>
        <translation>fiyat güncellemesini satış ekibiyle paylaş</translation>
    </message>
    <message id="Summary, action items, and a chat-able transcript — from recordings, podcasts, files, or links. In 70+ languages.">
        <source></source>
        <translation>Özet, yapılacaklar ve sohbet edebileceğiniz bir döküm — kayıtlardan, podcast’lerden, dosyalardan veya bağlantılardan. 70’ten fazla dilde.</translation>
    </message>
    <message id="App Store search">
        <source></source>
        <translation>Uygulama mağazasında arama</translation>
    </message>
    <message id="Friend or colleague">
        <source></source>
        <translation>Arkadaş veya iş arkadaşı</translation>
    </message>
    <message id="Google / web search">
        <source></source>
        <translation>Google / web araması</translation>
    </message>
    <message id="Podcast or newsletter">
        <source></source>
        <translation>Podcast veya bülten</translation>
    </message>
    <message id="Somewhere else">
        <source></source>
        <translation>Başka bir yer</translation>
    </message>
    <message id="Meetings &amp; work">
        <source></source>
        <translation>Toplantılar ve iş</translation>
    </message>
    <message id="Lectures &amp; study">
        <source></source>
        <translation>Dersler ve çalışma</translation>
    </message>
    <message id="Interviews">
        <source></source>
        <translation>Röportajlar</translation>
    </message>
    <message id="Podcasts">
        <source></source>
        <translation>Podcast’ler</translation>
    </message>
    <message id="Ideas &amp; voice memos">
        <source></source>
        <translation>Fikirler ve sesli notlar</translation>
    </message>
    <message id="Content creation">
        <source></source>
        <translation>İçerik üretimi</translation>
    </message>
    <message id="Journaling &amp; personal">
        <source></source>
        <translation>Günlük ve kişisel</translation>
    </message>
    <message id="Something else">
        <source></source>
        <translation>Başka bir şey</translation>
    </message>
    <message id="This helps us make Ombrin better for you.">
        <source></source>
        <translation>Bu, Ombrin’i sizin için daha iyi hale getirmemize yardımcı olur.</translation>
    </message>
    <message id="Transcription keeps working after you leave the app. One quiet ping when your note is done — no marketing, ever.">
        <source></source>
        <translation>Uygulamadan ayrıldıktan sonra da döküm devam eder. Notunuz hazır olunca tek bir sessiz bildirim — asla pazarlama yok.</translation>
    </message>
    <message id="Sign in">
        <source></source>
        <translation>Oturum aç</translation>
    </message>
    <message id="Waiting for the browser…">
        <source></source>
        <translation>Tarayıcı bekleniyor…</translation>
    </message>
    <message id="You're signed in. You can close this tab and return to Ombrin.">
        <source></source>
        <translation>Oturum açtınız. Bu sekmeyi kapatıp Ombrin’e dönebilirsiniz.</translation>
    </message>
    <message id="This sign-in link doesn't belong to a running sign-in.">
        <source></source>
        <translation>Bu oturum açma bağlantısı devam eden bir oturum açma işlemine ait değil.</translation>
    </message>
    <message id="It is safe to leave. We'll notify you when processing is complete (%1).">
        <source></source>
        <translation>Buradan ayrılabilirsiniz. İşlem tamamlandığında size haber vereceğiz (%1).</translation>
    </message>
    <message id="Leave — keep processing in the background">
        <source></source>
        <translation>Ayrıl — işleme arka planda devam et</translation>
    </message>
    <message id="All done!">
        <source></source>
        <translation>Hepsi tamam!</translation>
    </message>
    <message id="Your summary and transcript are ready!">
        <source></source>
        <translation>Özetiniz ve dökümünüz hazır!</translation>
    </message>
    <message id="Listening — your transcript will appear here when you finish">
        <source></source>
        <translation>Dinleniyor — bitirdiğinizde dökümünüz burada görünecek</translation>
    </message>
    <message id="New Note">
        <source></source>
        <translation>Yeni Not</translation>
    </message>
    <message id="Paused">
        <source></source>
        <translation>Duraklatıldı</translation>
    </message>
    <message id="Click the mic to start recording">
        <source></source>
        <translation>Kayda başlamak için mikrofona tıklayın</translation>
    </message>
    <message id="Resume">
        <source></source>
        <translation>Sürdür</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Durdur</translation>
    </message>
    <message id="Microphone lost">
        <source></source>
        <translation>Mikrofon bağlantısı kesildi</translation>
    </message>
    <message id="Save Recording">
        <source></source>
        <translation>Kaydı kaydet</translation>
    </message>
    <message id="Not Now">
        <source></source>
        <translation>Şimdi değil</translation>
    </message>
    <message id="Recording stopped">
        <source></source>
        <translation>Kayıt durdu</translation>
    </message>
    <message id="Recording reached the 30-minute limit and is now processing.">
        <source></source>
        <translation>Kayıt 30 dakika sınırına ulaştı ve şimdi işleniyor.</translation>
    </message>
    <message id="Follow the system's language">
        <source></source>
        <translation>Sistem dilini kullan</translation>
    </message>
    <message id="Choose the language Ombrin's screens appear in. This is separate from your system's language and from the transcription language.">
        <source></source>
        <translation>Ombrin ekranlarının hangi dilde görüneceğini seçin. Bu, sistem dilinizden ve döküm dilinden bağımsızdır.</translation>
    </message>
    <message id="Help us make Ombrin better">
        <source></source>
        <translation>Ombrin’i geliştirmemize yardım edin</translation>
    </message>
    <message id="We take your experience seriously and read every message. Whatever would make Ombrin work better for you - an idea, a frustration, a wish - we want to hear it.">
        <source></source>
        <translation>Deneyiminizi önemsiyor ve her mesajı okuyoruz. Ombrin’i sizin için daha iyi hale getirecek her şeyi — bir fikir, bir sıkıntı, bir dilek — duymak istiyoruz.</translation>
    </message>
    <message id="Your feedback">
        <source></source>
        <translation>Geri bildiriminiz</translation>
    </message>
    <message id="Tell us in your own words - the more specific, the more it helps.">
        <source></source>
        <translation>Kendi sözlerinizle anlatın — ne kadar ayrıntılı olursa o kadar yardımcı olur.</translation>
    </message>
    <message id="Send feedback">
        <source></source>
        <translation>Geri bildirim gönder</translation>
    </message>
    <message id="Your app version and device info are attached automatically - no personal data.">
        <source></source>
        <translation>Uygulama sürümünüz ve cihaz bilgileriniz otomatik olarak eklenir — kişisel veri yok.</translation>
    </message>
    <message id="Thanks - we got it">
        <source></source>
        <translation>Teşekkürler, aldık</translation>
    </message>
    <message id="We read every message. Your feedback shapes what we build next.">
        <source></source>
        <translation>Her mesajı okuyoruz. Geri bildiriminiz bir sonraki adımlarımızı belirliyor.</translation>
    </message>
    <message id="What went wrong?">
        <source></source>
        <translation>Ne ters gitti?</translation>
    </message>
    <message id="Pick what best describes it — or choose “Something else” and tell us in your own words.">
        <source></source>
        <translation>Durumu en iyi anlatanı seçin — ya da “Başka bir şey”i seçip kendi sözlerinizle anlatın.</translation>
    </message>
    <message id="Details (optional)">
        <source></source>
        <translation>Ayrıntılar (isteğe bağlı)</translation>
    </message>
    <message id="Describe what happened — and the steps to reproduce it, if you can.">
        <source></source>
        <translation>Ne olduğunu — ve mümkünse yeniden oluşturma adımlarını — anlatın.</translation>
    </message>
    <message id="Send report">
        <source></source>
        <translation>Raporu gönder</translation>
    </message>
    <message id="Your app version and device info are attached automatically to help us debug — no personal data.">
        <source></source>
        <translation>Hata ayıklamamıza yardımcı olmak için uygulama sürümünüz ve cihaz bilgileriniz otomatik olarak eklenir — kişisel veri yok.</translation>
    </message>
    <message id="Thanks — we got it">
        <source></source>
        <translation>Teşekkürler, aldık</translation>
    </message>
    <message id="We read every report. If we need more detail, we'll reach out.">
        <source></source>
        <translation>Her raporu okuyoruz. Daha fazla ayrıntıya ihtiyaç duyarsak size ulaşacağız.</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>Ayrıntılar</translation>
    </message>
    <message id="Smaller files, good for voice memos">
        <source></source>
        <translation>Daha küçük dosyalar, sesli notlar için ideal</translation>
    </message>
    <message id="Balanced quality &amp; size (recommended)">
        <source></source>
        <translation>Dengeli kalite ve boyut (önerilen)</translation>
    </message>
    <message id="Best quality, larger files">
        <source></source>
        <translation>En iyi kalite, daha büyük dosyalar</translation>
    </message>
    <message id="Your data has been deleted. The app will restart fresh.">
        <source></source>
        <translation>Verileriniz silindi. Uygulama sıfırdan başlayacak.</translation>
    </message>
    <message id="Your data has been deleted from this device. Our servers did not accept this device's session, so the deletion there could not be confirmed. The app will restart fresh.">
        <source></source>
        <translation>Verileriniz bu cihazdan silindi. Sunucularımız bu cihazın oturumunu kabul etmediği için oradaki silme işlemi doğrulanamadı. Uygulama sıfırdan başlayacak.</translation>
    </message>
    <message id="Your data has been deleted from this device. This device had no session with our servers, so nothing could be deleted there. The app will restart fresh.">
        <source></source>
        <translation>Verileriniz bu cihazdan silindi. Bu cihazın sunucularımızda bir oturumu olmadığı için orada silinecek bir şey yoktu. Uygulama sıfırdan başlayacak.</translation>
    </message>
    <message id="High">
        <source></source>
        <translation>Yüksek</translation>
    </message>
    <message id="Auto-detect">
        <source></source>
        <translation>Otomatik algıla</translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>Standart</translation>
    </message>
    <message id="Ultra">
        <source></source>
        <translation>Ultra</translation>
    </message>
    <message id="Version %1 (%2)">
        <source></source>
        <translation>Sürüm %1 (%2)</translation>
    </message>
    <message id="Welcome">
        <source></source>
        <translation>Hoş geldiniz</translation>
    </message>
    <message id="Click to sign in or create account">
        <source></source>
        <translation>Oturum açmak veya hesap oluşturmak için tıklayın</translation>
    </message>
    <message id="AI Result">
        <source></source>
        <translation>YZ Sonucu</translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>Metin</translation>
    </message>
    <message id="Plain text (.txt)">
        <source></source>
        <translation>Düz metin (.txt)</translation>
    </message>
    <message id="PDF">
        <source></source>
        <translation>PDF</translation>
    </message>
    <message id="PDF document (.pdf)">
        <source></source>
        <translation>PDF belgesi (.pdf)</translation>
    </message>
    <message id="Word">
        <source></source>
        <translation>Word</translation>
    </message>
    <message id="Word document (.docx)">
        <source></source>
        <translation>Word belgesi (.docx)</translation>
    </message>
    <message id="Copy to clipboard">
        <source></source>
        <translation>Panoya kopyala</translation>
    </message>
    <message id="Share Audio">
        <source></source>
        <translation>Sesi paylaş</translation>
    </message>
    <message id="Original recording (.m4a)">
        <source></source>
        <translation>Özgün kayıt (.m4a)</translation>
    </message>
    <message id="Quick Actions">
        <source></source>
        <translation>Hızlı İşlemler</translation>
    </message>
    <message id="Enter the 6-digit code we sent to %1. It's valid for 10 minutes.">
        <source></source>
        <translation>%1 adresine gönderdiğimiz 6 haneli kodu girin. Kod 10 dakika geçerlidir.</translation>
    </message>
    <message id="New folder">
        <source></source>
        <translation>Yeni klasör</translation>
    </message>
    <message id="Folders">
        <source></source>
        <translation>Klasörler</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>Ara</translation>
    </message>
    <message id="Clear search">
        <source></source>
        <translation>Aramayı temizle</translation>
    </message>
    <message id="Close search">
        <source></source>
        <translation>Aramayı kapat</translation>
    </message>
    <message id="The recording, its transcript and its summary will be deleted. This can't be undone.">
        <source></source>
        <translation>Kayıt, dökümü ve özeti silinecek. Bu işlem geri alınamaz.</translation>
    </message>
    <message id="Couldn’t Save">
        <source></source>
        <translation>Kaydedilemedi</translation>
    </message>
    <message id="“%1” could not be saved: %2">
        <source></source>
        <translation>“%1” kaydedilemedi: %2</translation>
    </message>
    <message id="Couldn’t Open">
        <source></source>
        <translation>Açılamadı</translation>
    </message>
    <message id="No application could open “%1”.">
        <source></source>
        <translation>“%1” hiçbir uygulamayla açılamadı.</translation>
    </message>
    <message id="This note is still being transcribed. AI tools can run once its transcript is ready.">
        <source></source>
        <translation>Bu not hâlâ yazıya dökülüyor. Dökümü hazır olunca YZ araçları kullanılabilir.</translation>
    </message>
    <message id="The transcription of this note failed, so AI tools have no transcript to work on. Try Again first.">
        <source></source>
        <translation>Bu notun dökümü başarısız olduğu için YZ araçlarının üzerinde çalışacağı bir döküm yok. Önce Tekrar dene’ye tıklayın.</translation>
    </message>
    <message id="Back to AI Tools">
        <source></source>
        <translation>YZ Araçlarına dön</translation>
    </message>
    <message id="AI">
        <source></source>
        <translation>YZ</translation>
    </message>
    <message id="MICROPHONE LOST">
        <source></source>
        <translation>MİKROFON BAĞLANTISI KESİLDİ</translation>
    </message>
    <message id="READY">
        <source></source>
        <translation>HAZIR</translation>
    </message>
    <message id="End the meeting?">
        <source></source>
        <translation>Toplantı bitirilsin mi?</translation>
    </message>
    <message id="Closing Ombrin ends the meeting in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Ombrin&apos;i kapatmak süren toplantıyı bitirir. Kaydedilenler saklansın mı, yoksa silinsin mi?</translation>
    </message>
    <message id="Save and Close">
        <source></source>
        <translation>Kaydet ve Kapat</translation>
    </message>
    <message id="Your note is ready.">
        <source></source>
        <translation>Notunuz hazır.</translation>
    </message>
    <message id="“%1” is ready.">
        <source></source>
        <translation>“%1” hazır.</translation>
    </message>
    <message id="Transcript ready">
        <source></source>
        <translation>Döküm hazır</translation>
    </message>
    <message id="Quick Record">
        <source></source>
        <translation>Hızlı Kayıt</translation>
    </message>
    <message id="Click to instantly start recording a voice note.">
        <source></source>
        <translation>Hemen sesli not kaydetmeye başlamak için tıklayın.</translation>
    </message>
    <message id="Latest note">
        <source></source>
        <translation>Son not</translation>
    </message>
    <message id="No notes yet.&#xA;Tap record to start!">
        <source></source>
        <translation>Henüz not yok.
Başlamak için kayda dokunun!</translation>
    </message>
    <message id="Click to">
        <source></source>
        <translation>Tıklayın:</translation>
    </message>
    <message id="New Folder…">
        <source></source>
        <translation>Yeni Klasör…</translation>
    </message>
    <message id="By continuing, you agree to our %1Terms of Use%2 and %3Privacy Policy%4.">
        <source></source>
        <translation>Devam ederek %1Kullanım Koşullarımızı%2 ve %3Gizlilik Politikamızı%4 kabul etmiş olursunuz.</translation>
    </message>
    <message id="Where did you&#xA;hear about Ombrin?">
        <source></source>
        <translation>Ombrin’i nereden
duydunuz?</translation>
    </message>
    <message id="What will you&#xA;use Ombrin for?">
        <source></source>
        <translation>Ombrin’i ne için
kullanacaksınız?</translation>
    </message>
    <message id="Hit record.&#xA;Every word, captured.">
        <source></source>
        <translation>Kayda basın.
Her kelime kayıt altında.</translation>
    </message>
    <message id="The meeting ends.&#xA;The notes are done.">
        <source></source>
        <translation>Toplantı biter,
notlar hazırdır.</translation>
    </message>
    <message id="Know the moment&#xA;your notes are ready.">
        <source></source>
        <translation>Notlarınız hazır olduğu
anda haberiniz olsun.</translation>
    </message>
    <message id="Ask AI: “What’s blocking the launch?”">
        <source></source>
        <translation>YZ’ye sor: “Lansmanı ne engelliyor?”</translation>
    </message>
    <message id="Your settings couldn’t be read and were reset. The old file was kept beside it as “%1”.">
        <source></source>
        <translation>Ayarlarınız okunamadı ve sıfırlandı. Eski dosya yanında “%1” adıyla saklandı.</translation>
    </message>
    <message id="More tabs">
        <source></source>
        <translation>Diğer sekmeler</translation>
    </message>
    <message id="Previous tabs">
        <source></source>
        <translation>Önceki sekmeler</translation>
    </message>
    <message id="Something went wrong. Please check your connection and try again.">
        <source></source>
        <translation>Bir şeyler ters gitti. Lütfen bağlantınızı kontrol edip tekrar deneyin.</translation>
    </message>
    <message id="Please enter a valid email address.">
        <source></source>
        <translation>Lütfen geçerli bir e-posta adresi girin.</translation>
    </message>
    <message id="Please enter your first name.">
        <source></source>
        <translation>Lütfen adınızı girin.</translation>
    </message>
    <message id="Password must be at least 8 characters.">
        <source></source>
        <translation>Parola en az 8 karakter olmalıdır.</translation>
    </message>
    <message id="Please enter your password.">
        <source></source>
        <translation>Lütfen parolanızı girin.</translation>
    </message>
    <message id="Email or password is incorrect.">
        <source></source>
        <translation>E-posta veya parola yanlış.</translation>
    </message>
    <message id="Google sign-in didn't complete. Please try again.">
        <source></source>
        <translation>Google ile giriş tamamlanmadı. Lütfen tekrar deneyin.</translation>
    </message>
    <message id="Storage is unavailable — notes won’t be saved this session.">
        <source></source>
        <translation>Depolama kullanılamıyor — notlar bu oturumda kaydedilmeyecek.</translation>
    </message>
    <message id="Your notes database was written by a newer version of Ombrin and was left as it is. Open it with that version — notes won’t be saved this session.">
        <source></source>
        <translation>Not veritabanınız Ombrin’in daha yeni bir sürümüyle yazılmış ve olduğu gibi bırakıldı. O sürümle açın — notlar bu oturumda kaydedilmeyecek.</translation>
    </message>
    <message id="Cannot play while recording. Stop the recording first.">
        <source></source>
        <translation>Kayıt sürerken oynatılamaz. Önce kaydı durdurun.</translation>
    </message>
    <message id="Failed to prepare recorder.">
        <source></source>
        <translation>Kaydedici hazırlanamadı.</translation>
    </message>
    <message id="Microphone access is off. Allow it in your desktop's sound or privacy settings to use live mode.">
        <source></source>
        <translation>Mikrofon erişimi kapalı. Canlı modu kullanmak için masaüstünüzün ses veya gizlilik ayarlarından izin verin.</translation>
    </message>
    <message id="The live transcription connection could not be opened.">
        <source></source>
        <translation>Canlı döküm bağlantısı açılamadı.</translation>
    </message>
    <message id="The live transcription connection was closed.">
        <source></source>
        <translation>Canlı döküm bağlantısı kapandı.</translation>
    </message>
    <message id="You need to be signed in to use live mode.">
        <source></source>
        <translation>Canlı modu kullanmak için giriş yapmanız gerekiyor.</translation>
    </message>
    <message id="The microphone could not be started.">
        <source></source>
        <translation>Mikrofon başlatılamadı.</translation>
    </message>
    <message id="Live transcription error">
        <source></source>
        <translation>Canlı döküm hatası</translation>
    </message>
    <message id="The connection dropped and we couldn't recover the recording.">
        <source></source>
        <translation>Bağlantı koptu ve kaydı kurtaramadık.</translation>
    </message>
    <message id="Microphone access is required. Please allow it in your desktop's sound or privacy settings.">
        <source></source>
        <translation>Mikrofon erişimi gerekiyor. Lütfen masaüstünüzün ses veya gizlilik ayarlarından izin verin.</translation>
    </message>
    <message id="The microphone was disconnected. What was recorded so far is kept — save it now, or reconnect a microphone and resume.">
        <source></source>
        <translation>Mikrofonun bağlantısı kesildi. Şimdiye kadar kaydedilen korunuyor — şimdi kaydedin ya da bir mikrofon bağlayıp devam edin.</translation>
    </message>
    <message id="No microphone is available yet. Reconnect one to resume, or save what was recorded.">
        <source></source>
        <translation>Henüz kullanılabilir mikrofon yok. Devam etmek için bir mikrofon bağlayın veya kaydedileni saklayın.</translation>
    </message>
    <message id="No backend is configured.">
        <source></source>
        <translation>Yapılandırılmış sunucu yok.</translation>
    </message>
    <message id="Transcription failed.">
        <source></source>
        <translation>Döküm başarısız oldu.</translation>
    </message>
    <message id="The request timed out.">
        <source></source>
        <translation>İstek zaman aşımına uğradı.</translation>
    </message>
    <message id="The request was cancelled.">
        <source></source>
        <translation>İstek iptal edildi.</translation>
    </message>
    <message id="No transcript in your language for this video.">
        <source></source>
        <translation>Bu video için dilinizde döküm yok.</translation>
    </message>
    <message id="Invalid server URL">
        <source></source>
        <translation>Geçersiz sunucu adresi</translation>
    </message>
    <message id="Invalid server response">
        <source></source>
        <translation>Geçersiz sunucu yanıtı</translation>
    </message>
    <message id="Session expired. Please restart the app.">
        <source></source>
        <translation>Oturumun süresi doldu. Lütfen uygulamayı yeniden başlatın.</translation>
    </message>
    <message id="Service temporarily unavailable. Please try again later.">
        <source></source>
        <translation>Hizmet geçici olarak kullanılamıyor. Lütfen daha sonra tekrar deneyin.</translation>
    </message>
    <message id="The import took too long. Please try again.">
        <source></source>
        <translation>İçe aktarma çok uzun sürdü. Lütfen tekrar deneyin.</translation>
    </message>
    <message id="The request could not be written: a number is not finite.">
        <source></source>
        <translation>İstek yazılamadı: bir sayı sonlu değil.</translation>
    </message>
    <message id="The server's reply is not a JSON object.">
        <source></source>
        <translation>Sunucunun yanıtı bir JSON nesnesi değil.</translation>
    </message>
    <message id="No audio input device is available.">
        <source></source>
        <translation>Kullanılabilir ses girişi yok.</translation>
    </message>
    <message id="The file could not be read as audio.">
        <source></source>
        <translation>Dosya ses olarak okunamadı.</translation>
    </message>
    <message id="The file has no audio that can be played.">
        <source></source>
        <translation>Dosyada oynatılabilecek ses yok.</translation>
    </message>
    <message id="The file's audio cannot be decoded.">
        <source></source>
        <translation>Dosyadaki sesin kodu çözülemiyor.</translation>
    </message>
    <message id="The audio file could not be read to its end.">
        <source></source>
        <translation>Ses dosyası sonuna kadar okunamadı.</translation>
    </message>
    <message id="No audio output is available.">
        <source></source>
        <translation>Kullanılabilir ses çıkışı yok.</translation>
    </message>
    <message id="The file does not exist.">
        <source></source>
        <translation>Dosya mevcut değil.</translation>
    </message>
    <message id="The file is not a readable audio file.">
        <source></source>
        <translation>Dosya okunabilir bir ses dosyası değil.</translation>
    </message>
    <message id="The file holds no audio.">
        <source></source>
        <translation>Dosyada ses yok.</translation>
    </message>
    <message id="The file has no audio track.">
        <source></source>
        <translation>Dosyada ses parçası yok.</translation>
    </message>
    <message id="The audio track cannot be decoded.">
        <source></source>
        <translation>Ses parçasının kodu çözülemiyor.</translation>
    </message>
    <message id="No decoder">
        <source></source>
        <translation>Kod çözücü yok</translation>
    </message>
    <message id="Decoder set-up failed">
        <source></source>
        <translation>Kod çözücü hazırlanamadı</translation>
    </message>
    <message id="The M4A writer could not be created">
        <source></source>
        <translation>M4A dosyası oluşturulamadı</translation>
    </message>
    <message id="No AAC encoder">
        <source></source>
        <translation>AAC kodlayıcı yok</translation>
    </message>
    <message id="Encoder set-up failed">
        <source></source>
        <translation>Kodlayıcı hazırlanamadı</translation>
    </message>
    <message id="The output file could not be written">
        <source></source>
        <translation>Çıktı dosyası yazılamadı</translation>
    </message>
    <message id="Out of memory">
        <source></source>
        <translation>Bellek yetersiz</translation>
    </message>
    <message id="Resampler set-up failed">
        <source></source>
        <translation>Yeniden örnekleyici hazırlanamadı</translation>
    </message>
    <message id="Resampling failed">
        <source></source>
        <translation>Yeniden örnekleme başarısız oldu</translation>
    </message>
    <message id="Encoding failed">
        <source></source>
        <translation>Kodlama başarısız oldu</translation>
    </message>
    <message id="Decoding failed">
        <source></source>
        <translation>Kod çözme başarısız oldu</translation>
    </message>
    <message id="Reading the file failed">
        <source></source>
        <translation>Dosya okunamadı</translation>
    </message>
    <message id="Google isn't configured.">
        <source></source>
        <translation>Google yapılandırılmamış.</translation>
    </message>
    <message id="Sign-in was cancelled or failed.">
        <source></source>
        <translation>Giriş iptal edildi veya başarısız oldu.</translation>
    </message>
    <message id="Couldn't get calendar access.">
        <source></source>
        <translation>Takvime erişilemedi.</translation>
    </message>
    <message id="Please reconnect your calendar.">
        <source></source>
        <translation>Lütfen takviminizi yeniden bağlayın.</translation>
    </message>
    <message id="Couldn't load your calendar.">
        <source></source>
        <translation>Takviminiz yüklenemedi.</translation>
    </message>
    <message id="No transcript came back for this recording.">
        <source></source>
        <translation>Bu kayıt için döküm gelmedi.</translation>
    </message>
    <message id="The live transcription ended before anything was heard.">
        <source></source>
        <translation>Canlı döküm, hiçbir şey duyulmadan sona erdi.</translation>
    </message>
    <message id="Ombrin was closed before the meeting was transcribed.">
        <source></source>
        <translation>Toplantının dökümü çıkarılmadan Ombrin kapatıldı.</translation>
    </message>
    <message id="Please check the link and try again.">
        <source></source>
        <translation>Lütfen bağlantıyı kontrol edip tekrar deneyin.</translation>
    </message>
    <message id="Couldn't generate a summary. Please try again.">
        <source></source>
        <translation>Özet oluşturulamadı. Lütfen tekrar deneyin.</translation>
    </message>
    <message id="Couldn't generate a summary. Check your connection and try again.">
        <source></source>
        <translation>Özet oluşturulamadı. Bağlantınızı kontrol edip tekrar deneyin.</translation>
    </message>
    <message id="The summary came back empty. Please try again.">
        <source></source>
        <translation>Özet boş geldi. Lütfen tekrar deneyin.</translation>
    </message>
    <message id="This video has no audio track to transcribe.">
        <source></source>
        <translation>Bu videoda dökümü çıkarılacak ses parçası yok.</translation>
    </message>
    <message id="Produced an empty audio file.">
        <source></source>
        <translation>Oluşan ses dosyası boş.</translation>
    </message>
    <message id="Export failed.">
        <source></source>
        <translation>Dışa aktarma başarısız oldu.</translation>
    </message>
    <message id="Transcription failed: an unknown error occurred.">
        <source></source>
        <translation>Döküm başarısız oldu: bilinmeyen bir hata oluştu.</translation>
    </message>
    <message id="This import took too long. Click to try again.">
        <source></source>
        <translation>Bu içe aktarma çok uzun sürdü. Tekrar denemek için tıklayın.</translation>
    </message>
    <message id="Podcast transcription failed.">
        <source></source>
        <translation>Podcast dökümü başarısız oldu.</translation>
    </message>
    <message id="The audio file for this recording is missing, so it can't be transcribed again.">
        <source></source>
        <translation>Bu kaydın ses dosyası eksik, bu yüzden dökümü yeniden çıkarılamaz.</translation>
    </message>
    <message id="Processing stopped when Ombrin closed. Click Try Again to transcribe it.">
        <source></source>
        <translation>Ombrin kapandığında işleme durdu. Dökümünü çıkarmak için Tekrar dene’ye tıklayın.</translation>
    </message>
    <message id="This recording was cut short when Ombrin closed. Click Try Again to transcribe it.">
        <source></source>
        <translation>Ombrin kapandığında bu kayıt yarıda kesildi. Dökümünü çıkarmak için Tekrar dene’ye tıklayın.</translation>
    </message>
    <message id="The audio output could not be opened.">
        <source></source>
        <translation>Ses çıkışı açılamadı.</translation>
    </message>
    <message id="The connection closed before the server replied.">
        <source></source>
        <translation>Sunucu yanıt vermeden bağlantı kapandı.</translation>
    </message>
    <message id="The audio libraries do not match this program.">
        <source></source>
        <translation>Ses kitaplıkları bu programla uyumlu değil.</translation>
    </message>
    <message id="The keyring is locked">
        <source></source>
        <translation>Anahtarlık kilitli</translation>
    </message>
    <message id="Transcription failed: %1">
        <source></source>
        <translation>Döküm başarısız oldu: %1</translation>
    </message>
    <message id="Server error (%1): %2">
        <source></source>
        <translation>Sunucu hatası (%1): %2</translation>
    </message>
    <message id="Failed to start recording: %1">
        <source></source>
        <translation>Kayıt başlatılamadı: %1</translation>
    </message>
    <message id="The audio file could not be opened. %1">
        <source></source>
        <translation>Ses dosyası açılamadı. %1</translation>
    </message>
    <message id="Couldn't extract audio from the video. %1">
        <source></source>
        <translation>Videodan ses çıkarılamadı. %1</translation>
    </message>
    <message id="Couldn’t export Word file. %1">
        <source></source>
        <translation>Word dosyası dışa aktarılamadı. %1</translation>
    </message>
    <message id="Your recording was %1 — the limit is %2.">
        <source></source>
        <translation>Kaydınız %1 uzunluğundaydı — sınır %2.</translation>
    </message>
    <message id="The extracted audio is too large (%1 MB). The limit is 25 MB — try a shorter clip.">
        <source></source>
        <translation>Çıkarılan ses çok büyük (%1 MB). Sınır 25 MB — daha kısa bir bölüm deneyin.</translation>
    </message>
    <message id="The file “%1” couldn’t be opened because there is no such file.">
        <source></source>
        <translation>“%1” dosyası, böyle bir dosya olmadığı için açılamadı.</translation>
    </message>
    <message id="“%1” couldn’t be copied because an item with the same name already exists.">
        <source></source>
        <translation>Aynı adda bir öğe zaten olduğu için “%1” kopyalanamadı.</translation>
    </message>
    <message id="“%1” couldn’t be copied: %2">
        <source></source>
        <translation>“%1” kopyalanamadı: %2</translation>
    </message>
    <message id="The file “%1” couldn’t be opened: %2">
        <source></source>
        <translation>“%1” dosyası açılamadı: %2</translation>
    </message>
    <message id="The file “%1” couldn’t be read: %2">
        <source></source>
        <translation>“%1” dosyası okunamadı: %2</translation>
    </message>
    <message id="Could not write %1">
        <source></source>
        <translation>%1 yazılamadı</translation>
    </message>
    <message id="The rewritten file could not replace the original (%1).">
        <source></source>
        <translation>Yeniden yazılan dosya orijinalin yerini alamadı (%1).</translation>
    </message>
    <message id="The audio libraries could not be loaded: %1">
        <source></source>
        <translation>Ses kitaplıkları yüklenemedi: %1</translation>
    </message>
    <message id="The audio output stopped (error %1).">
        <source></source>
        <translation>Ses çıkışı durdu (hata %1).</translation>
    </message>
    <message id="The audio input could not be opened (error %1).">
        <source></source>
        <translation>Ses girişi açılamadı (hata %1).</translation>
    </message>
    <message id="The file could not be opened as media (%1).">
        <source></source>
        <translation>Dosya medya olarak açılamadı (%1).</translation>
    </message>
    <message id="The file could not be read as media (%1).">
        <source></source>
        <translation>Dosya medya olarak okunamadı (%1).</translation>
    </message>
    <message id="The audio's sample rate (%1 Hz) is not one audio uses.">
        <source></source>
        <translation>Sesin örnekleme hızı (%1 Hz) kullanılabilir değil.</translation>
    </message>
    <message id="The server's reply is not valid JSON (%1).">
        <source></source>
        <translation>Sunucunun yanıtı geçerli bir JSON değil (%1).</translation>
    </message>
    <message id="The microphone did not respond.">
        <source></source>
        <translation>Mikrofon yanıt vermedi.</translation>
    </message>
    <message id="Couldn't open the web browser.">
        <source></source>
        <translation>Web tarayıcısı açılamadı.</translation>
    </message>
    <message id="Couldn’t send your feedback. Please check your connection and try again.">
        <source></source>
        <translation>Geri bildiriminiz gönderilemedi. Bağlantınızı kontrol edip tekrar deneyin.</translation>
    </message>
    <message id="Couldn't send your report. Please check your connection and try again.">
        <source></source>
        <translation>Raporunuz gönderilemedi. Bağlantınızı kontrol edip tekrar deneyin.</translation>
    </message>
    <message id="Unknown error">
        <source></source>
        <translation>Bilinmeyen hata</translation>
    </message>
    <message id="Your data has been deleted from our servers, but the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>Verileriniz sunucularımızdan silindi, ancak bu cihazdaki notlar silinemedi. Notlar hâlâ burada. Lütfen tekrar deneyin.</translation>
    </message>
    <message id="Our servers did not accept this device's session, so the deletion there could not be confirmed, and the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>Sunucularımız bu cihazın oturumunu kabul etmedi, bu yüzden oradaki silme işlemi doğrulanamadı ve bu cihazdaki notlar silinemedi. Notlar hâlâ burada. Lütfen tekrar deneyin.</translation>
    </message>
    <message id="This device had no session with our servers, so nothing could be deleted there, and the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>Bu cihazın sunucularımızda oturumu yoktu, bu yüzden orada hiçbir şey silinemedi ve bu cihazdaki notlar silinemedi. Notlar hâlâ burada. Lütfen tekrar deneyin.</translation>
    </message>
    <message id="Could not delete your data. Please check your internet connection and try again.&#xA;&#xA;(%1)">
        <source></source>
        <translation>Verileriniz silinemedi. İnternet bağlantınızı kontrol edip tekrar deneyin.

(%1)</translation>
    </message>
    <message id="Not synced yet">
        <source></source>
        <translation>Henüz eşitlenmedi</translation>
    </message>
    <message id="Synced %1">
        <source></source>
        <translation>Eşitlendi: %1</translation>
    </message>
    <message id="Couldn’t create the text file.">
        <source></source>
        <translation>Metin dosyası oluşturulamadı.</translation>
    </message>
    <message id="Couldn’t create the PDF.">
        <source></source>
        <translation>PDF oluşturulamadı.</translation>
    </message>
    <message id="%1 remaining (30 min limit)">
        <source></source>
        <translation>%1 kaldı (30 dk sınırı)</translation>
    </message>
    <message id="This file has no audio to transcribe. It may be empty or not an audio file.">
        <source></source>
        <translation>Bu dosyada yazıya dökülecek ses yok. Dosya boş ya da bir ses dosyası değil olabilir.</translation>
    </message>
    <message id="No audio is coming from the microphone. What was recorded so far is kept — save it now, or wait for the microphone to respond.">
        <source></source>
        <translation>Mikrofondan ses gelmiyor. Şimdiye kadar kaydedilenler korunuyor — şimdi kaydedin ya da mikrofonun yanıt vermesini bekleyin.</translation>
    </message>
    <message id="NO AUDIO">
        <source></source>
        <translation>SES YOK</translation>
    </message>
    <message id="End the recording?">
        <source></source>
        <translation>Kayıt bitirilsin mi?</translation>
    </message>
    <message id="Closing Ombrin ends the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Ombrin&apos;i kapatmak süren kaydı bitirir. Kaydedilenler saklansın mı, yoksa silinsin mi?</translation>
    </message>
    <message id="Small Size">
        <source></source>
        <translation>Küçük boyut</translation>
    </message>
    <message id="Medium Size">
        <source></source>
        <translation>Orta boyut</translation>
    </message>
    <message id="Remove Widget">
        <source></source>
        <translation>Widget’ı kaldır</translation>
    </message>
    <message id="Close Now">
        <source></source>
        <translation>Şimdi Kapat</translation>
    </message>
    <message id="Ombrin will close when the meeting is saved and the recording is transcribed.">
        <source></source>
        <translation>Ombrin, toplantı kaydedilip kayıt metne dökülünce kapanacak.</translation>
    </message>
    <message id="Ombrin will close when the meeting is saved.">
        <source></source>
        <translation>Ombrin, toplantı kaydedilince kapanacak.</translation>
    </message>
    <message id="Ombrin will close when the recording is transcribed.">
        <source></source>
        <translation>Ombrin, kayıt metne dökülünce kapanacak.</translation>
    </message>
    <message id="End the meeting and the recording?">
        <source></source>
        <translation>Toplantı ve kayıt bitirilsin mi?</translation>
    </message>
    <message id="Closing Ombrin ends the meeting and the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Ombrin&apos;i kapatmak süren toplantıyı ve kaydı bitirir. Kaydedilenler saklansın mı, yoksa silinsin mi?</translation>
    </message>
    <message id="Leaving this screen ends the meeting in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Bu ekrandan çıkmak süren toplantıyı bitirir. Kaydedilenler saklansın mı, yoksa silinsin mi?</translation>
    </message>
    <message id="Leaving this screen ends the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Bu ekrandan çıkmak süren kaydı bitirir. Kaydedilenler saklansın mı, yoksa silinsin mi?</translation>
    </message>
    <message id="Your notes database couldn’t be opened and was reset. The old database was kept beside it as “%1”.">
        <source></source>
        <translation>Not veritabanınız açılamadı ve sıfırlandı. Eski veritabanı yanında “%1” adıyla saklandı.</translation>
    </message>
    <message id="Aprox &lt; 1 min">
        <source></source>
        <translation>Yaklaşık &lt; 1 dk</translation>
    </message>
    <message id="Enjoy Summary">
        <source></source>
        <translation>Özeti görüntüle</translation>
    </message>
    <message id="a few minutes">
        <source></source>
        <translation>birkaç dakika</translation>
    </message>
    <message id="View Note">
        <source></source>
        <translation>Notu görüntüle</translation>
    </message>
    <message id="Uploading...">
        <source></source>
        <translation>Yükleniyor…</translation>
    </message>
    <message id="Transcribing">
        <source></source>
        <translation>Yazıya dökülüyor</translation>
    </message>
    <message id="Identifying Speakers">
        <source></source>
        <translation>Konuşmacılar belirleniyor</translation>
    </message>
    <message id="Choosing best template">
        <source></source>
        <translation>En iyi şablon seçiliyor</translation>
    </message>
    <message id="Summarizing">
        <source></source>
        <translation>Özetleniyor</translation>
    </message>
    <message id="Finishing Up...">
        <source></source>
        <translation>Tamamlanıyor…</translation>
    </message>
    <message id="Speaker">
        <source></source>
        <translation>Konuşmacı</translation>
    </message>
    <message id="Speaker %1">
        <source></source>
        <translation>Konuşmacı %1</translation>
    </message>
    <message id="The server refused the connection.">
        <source></source>
        <translation>Sunucu bağlantıyı reddetti.</translation>
    </message>
    <message id="A secure connection to the server could not be made.">
        <source></source>
        <translation>Sunucuyla güvenli bağlantı kurulamadı.</translation>
    </message>
    <message id="The internet connection appears to be offline.">
        <source></source>
        <translation>İnternet bağlantısı çevrimdışı görünüyor.</translation>
    </message>
    <message id="The server “%1” could not be found. Check your internet connection.">
        <source></source>
        <translation>“%1” sunucusu bulunamadı. İnternet bağlantınızı kontrol edin.</translation>
    </message>
    <message id="Preparing audio…">
        <source></source>
        <translation>Ses hazırlanıyor…</translation>
    </message>
    <message id="Nothing was recorded: no sound came from the microphone. Check that it is connected, switched on and not muted, then try again.">
        <source></source>
        <translation>Hiçbir şey kaydedilmedi: mikrofondan ses gelmedi. Mikrofonun bağlı, açık ve sessize alınmamış olduğunu kontrol edin, ardından yeniden deneyin.</translation>
    </message>
    <message id="No microphone was found. Connect a microphone, or choose one as the input device in your desktop's sound settings, then try again.">
        <source></source>
        <translation>Mikrofon bulunamadı. Bir mikrofon bağlayın veya masaüstünüzün ses ayarlarında giriş aygıtı olarak bir mikrofon seçin, ardından yeniden deneyin.</translation>
    </message>
    <message id="Nothing was saved: the disk took none of the recording (it may be full). Free some space, then try again.">
        <source></source>
        <translation>Hiçbir şey kaydedilmedi: disk kaydın hiçbir kısmını almadı (dolu olabilir). Biraz yer açın ve tekrar deneyin.</translation>
    </message>
    <message id="The disk stopped taking the recording (it may be full). What was saved until then is kept — save it now.">
        <source></source>
        <translation>Disk kaydı artık almıyor (dolu olabilir). O ana kadar kaydedilenler korunuyor — şimdi kaydedin.</translation>
    </message>
    <message id="DISK ERROR">
        <source></source>
        <translation>DİSK HATASI</translation>
    </message>
    <message id="The disk did not take a new recording (it may be full or read-only).">
        <source></source>
        <translation>Disk yeni bir kaydı almadı (dolu ya da salt okunur olabilir).</translation>
    </message>
    <message id="Folder Name">
        <source></source>
        <translation>Klasör Adı</translation>
    </message>
    <message id="NOT RECORDING">
        <source></source>
        <translation>KAYIT YOK</translation>
    </message>
    <message id="The audio of this recording was lost: it had not reached the disk when Ombrin closed.">
        <source></source>
        <translation>Bu kaydın sesi kayboldu: Ombrin kapandığında henüz diske ulaşmamıştı.</translation>
    </message>
    <message id="The conversion was stopped.">
        <source></source>
        <translation>Dönüştürme durduruldu.</translation>
    </message>
    <message id="The disk took none of the meeting's audio (it may be full), and nothing more is recorded. Done saves the transcript so far, without audio.">
        <source></source>
        <translation>Disk toplantının sesinden hiçbir şey almadı (dolu olabilir) ve artık hiçbir şey kaydedilmiyor. “Bitti”, şimdiye kadarki dökümü ses olmadan kaydeder.</translation>
    </message>
    <message id="Transcription failed — the audio was lost">
        <source></source>
        <translation>Döküm başarısız oldu — ses kayboldu</translation>
    </message>
    <message id="Your recording is still being written to the disk. Keep Ombrin open until it is saved; transcription starts then.">
        <source></source>
        <translation>Kaydınız hâlâ diske yazılıyor. Kaydedilene kadar Ombrin’i açık tutun; döküm o zaman başlar.</translation>
    </message>
    <message id="Ombrin is still finishing a recording on the disk. It will start as soon as the disk answers.">
        <source></source>
        <translation>Ombrin hâlâ bir kaydı diske yazmayı bitiriyor. Disk yanıt verir vermez açılacak.</translation>
    </message>
    <message id="Ombrin is already open but does not answer yet. It will come forward as soon as it does.">
        <source></source>
        <translation>Ombrin zaten açık ama henüz yanıt vermiyor. Yanıt verir vermez öne gelecek.</translation>
    </message>
    <message id="Ombrin is still finishing a recording on the disk and could not start. Try again once the disk answers.">
        <source></source>
        <translation>Ombrin hâlâ bir kaydı diske yazmayı bitiriyor ve açılamadı. Disk yanıt verdiğinde tekrar deneyin.</translation>
    </message>
    <message id="Ombrin is already open but did not answer. Try again in a moment.">
        <source></source>
        <translation>Ombrin zaten açık ama yanıt vermedi. Birazdan tekrar deneyin.</translation>
    </message>
    <message id="The copy was stopped.">
        <source></source>
        <translation>Kopyalama durduruldu.</translation>
    </message>
    <message id="Ombrin will close when the recording is saved.">
        <source></source>
        <translation>Ombrin, kayıt kaydedilince kapanacak.</translation>
    </message>
    <message id="The file “%1” changed while it was being sent.">
        <source></source>
        <translation>“%1” dosyası gönderilirken değişti.</translation>
    </message>
    <message id="Still being written to the disk…">
        <source></source>
        <translation>Hâlâ diske yazılıyor…</translation>
    </message>
    <message id="Ombrin is still closing. It will start as soon as it has closed.">
        <source></source>
        <translation>Ombrin hâlâ kapanıyor. Kapanır kapanmaz açılacak.</translation>
    </message>
    <message id="Ombrin is still closing and could not start. Try again in a moment.">
        <source></source>
        <translation>Ombrin hâlâ kapanıyor ve açılamadı. Birazdan tekrar deneyin.</translation>
    </message>
    <message id="The audio after a damaged part of the file could not be read">
        <source></source>
        <translation>Dosyanın hasarlı bir bölümünden sonraki ses okunamadı</translation>
    </message>
    <message id="The file holds data that may be audio, but none of it could be read.">
        <source></source>
        <translation>Dosya ses olabilecek veriler içeriyor, ancak hiçbiri okunamadı.</translation>
    </message>
</context>
</TS>
