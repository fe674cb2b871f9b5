<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name></name>
    <message id="Ombrin">
        <source></source>
        <translation>Ombrin</translation>
    </message>
    <message id="Anything with a voice becomes a note.">
        <source></source>
        <translation>Apa pun yang bersuara bisa menjadi catatan.</translation>
    </message>
    <message id="Continue with email">
        <source></source>
        <translation>Lanjutkan dengan email</translation>
    </message>
    <message id="Continue as guest">
        <source></source>
        <translation>Lanjutkan sebagai tamu</translation>
    </message>
    <message id="Privacy Policy">
        <source></source>
        <translation>Kebijakan Privasi</translation>
    </message>
    <message id="Change">
        <source></source>
        <translation>Ubah</translation>
    </message>
    <message id="What's your email?">
        <source></source>
        <translation>Apa alamat email Anda?</translation>
    </message>
    <message id="We'll check if you already have an account or help you create one.">
        <source></source>
        <translation>Kami akan memeriksa apakah Anda sudah punya akun atau membantu Anda membuatnya.</translation>
    </message>
    <message id="Email address">
        <source></source>
        <translation>Alamat email</translation>
    </message>
    <message id="Enter your email">
        <source></source>
        <translation>Masukkan email Anda</translation>
    </message>
    <message id="Welcome — let's set&#xA;up your account">
        <source></source>
        <translation>Selamat datang — mari siapkan
akun Anda</translation>
    </message>
    <message id="First name">
        <source></source>
        <translation>Nama depan</translation>
    </message>
    <message id="Enter your first name">
        <source></source>
        <translation>Masukkan nama depan Anda</translation>
    </message>
    <message id="Password">
        <source></source>
        <translation>Kata sandi</translation>
    </message>
    <message id="We'll email you a 6-digit code to confirm this address.">
        <source></source>
        <translation>Kami akan mengirimkan kode 6 digit ke email Anda untuk mengonfirmasi alamat ini.</translation>
    </message>
    <message id="Confirm your email">
        <source></source>
        <translation>Konfirmasi email Anda</translation>
    </message>
    <message id="Your 6-digit code">
        <source></source>
        <translation>Kode 6 digit Anda</translation>
    </message>
    <message id="Send a new code">
        <source></source>
        <translation>Kirim kode baru</translation>
    </message>
    <message id="Your Ombrin account is ready.">
        <source></source>
        <translation>Akun Ombrin Anda sudah siap.</translation>
    </message>
    <message id="You can manage your account anytime in Settings.">
        <source></source>
        <translation>Anda dapat mengelola akun kapan saja di Pengaturan.</translation>
    </message>
    <message id="Welcome back, %1">
        <source></source>
        <translation>Selamat datang kembali, %1</translation>
    </message>
    <message id="Welcome back">
        <source></source>
        <translation>Selamat datang kembali</translation>
    </message>
    <message id="You're all set, %1">
        <source></source>
        <translation>Semuanya siap, %1</translation>
    </message>
    <message id="Continue with Google">
        <source></source>
        <translation>Lanjutkan dengan Google</translation>
    </message>
    <message id="Continue conversation">
        <source></source>
        <translation>Lanjutkan percakapan</translation>
    </message>
    <message id="Send">
        <source></source>
        <translation>Kirim</translation>
    </message>
    <message id="New tool">
        <source></source>
        <translation>Alat baru</translation>
    </message>
    <message id="AI Tools">
        <source></source>
        <translation>Alat AI</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Tutup</translation>
    </message>
    <message id="Clear conversation">
        <source></source>
        <translation>Hapus percakapan</translation>
    </message>
    <message id="Ask anything about this transcript…">
        <source></source>
        <translation>Tanyakan apa saja tentang transkrip ini…</translation>
    </message>
    <message id="Star the actions you use most and they'll show up here.">
        <source></source>
        <translation>Beri bintang pada tindakan yang paling sering Anda gunakan, dan tindakan itu akan muncul di sini.</translation>
    </message>
    <message id="More languages…">
        <source></source>
        <translation>Bahasa lainnya…</translation>
    </message>
    <message id="Create your own AI tool">
        <source></source>
        <translation>Buat alat AI Anda sendiri</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>Edit</translation>
    </message>
    <message id="Remove from Favorites">
        <source></source>
        <translation>Hapus dari Favorit</translation>
    </message>
    <message id="Add to Favorites">
        <source></source>
        <translation>Tambahkan ke Favorit</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>Hapus</translation>
    </message>
    <message id="Delete “%1”?">
        <source></source>
        <translation>Hapus “%1”?</translation>
    </message>
    <message id="This can't be undone.">
        <source></source>
        <translation>Tindakan ini tidak dapat dibatalkan.</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>Batal</translation>
    </message>
    <message id="Clear this conversation?">
        <source></source>
        <translation>Hapus percakapan ini?</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>Hapus</translation>
    </message>
    <message id="More options">
        <source></source>
        <translation>Opsi lainnya</translation>
    </message>
    <message id="Templates">
        <source></source>
        <translation>Templat</translation>
    </message>
    <message id="Tell the AI exactly what to do with the transcript…">
        <source></source>
        <translation>Beri tahu AI apa yang harus dilakukan dengan transkrip ini…</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Simpan</translation>
    </message>
    <message id="Edit AI Tool">
        <source></source>
        <translation>Edit Alat AI</translation>
    </message>
    <message id="New AI Tool">
        <source></source>
        <translation>Alat AI Baru</translation>
    </message>
    <message id="View Privacy Policy">
        <source></source>
        <translation>Lihat Kebijakan Privasi</translation>
    </message>
    <message id="I Understand">
        <source></source>
        <translation>Saya Mengerti</translation>
    </message>
    <message id="How Ombrin Handles Your Audio">
        <source></source>
        <translation>Cara Ombrin Menangani Audio Anda</translation>
    </message>
    <message id="To transcribe your voice and power AI features, Ombrin sends your audio recordings and transcripts to OpenAI for processing. Ombrin never sends your name, email, or account details along with your audio — and creating an account is optional. OpenAI does not use this data to train its models and deletes it within 30 days. Your notes are stored on your device, and you can delete all your data anytime in Settings.">
        <source></source>
        <translation>Untuk mentranskripsikan suara Anda dan menjalankan fitur AI, Ombrin mengirimkan rekaman audio dan transkrip Anda ke OpenAI untuk diproses. Ombrin tidak pernah mengirimkan nama, email, atau detail akun Anda bersama audio — dan membuat akun bersifat opsional. OpenAI tidak menggunakan data ini untuk melatih modelnya dan menghapusnya dalam 30 hari. Catatan Anda disimpan di perangkat Anda, dan Anda dapat menghapus semua data kapan saja di Pengaturan.</translation>
    </message>
    <message id="Select a note">
        <source></source>
        <translation>Pilih catatan</translation>
    </message>
    <message id="Choose a note from the list, or record something new.">
        <source></source>
        <translation>Pilih catatan dari daftar, atau rekam sesuatu yang baru.</translation>
    </message>
    <message id="Storage Problem">
        <source></source>
        <translation>Masalah Penyimpanan</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="How's Ombrin working for you?">
        <source></source>
        <translation>Bagaimana pengalaman Anda dengan Ombrin?</translation>
    </message>
    <message id="Loving it">
        <source></source>
        <translation>Suka sekali</translation>
    </message>
    <message id="Could be better">
        <source></source>
        <translation>Bisa lebih baik</translation>
    </message>
    <message id="Record">
        <source></source>
        <translation>Rekam</translation>
    </message>
    <message id="Quick voice note">
        <source></source>
        <translation>Catatan suara cepat</translation>
    </message>
    <message id="Live meeting">
        <source></source>
        <translation>Rapat langsung</translation>
    </message>
    <message id="Real-time transcript with speakers">
        <source></source>
        <translation>Transkrip langsung per pembicara</translation>
    </message>
    <message id="Import">
        <source></source>
        <translation>Impor</translation>
    </message>
    <message id="Audio, video, podcasts &amp; links">
        <source></source>
        <translation>Audio, video, podcast &amp; tautan</translation>
    </message>
    <message id="Home">
        <source></source>
        <translation>Beranda</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>Pengaturan</translation>
    </message>
    <message id="Answer length">
        <source></source>
        <translation>Panjang jawaban</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Salin</translation>
    </message>
    <message id="Share">
        <source></source>
        <translation>Bagikan</translation>
    </message>
    <message id="Conversation">
        <source></source>
        <translation>Percakapan</translation>
    </message>
    <message id="Thinking...">
        <source></source>
        <translation>Sedang berpikir...</translation>
    </message>
    <message id="How can I help you?">
        <source></source>
        <translation>Ada yang bisa saya bantu?</translation>
    </message>
    <message id="Error">
        <source></source>
        <translation>Kesalahan</translation>
    </message>
    <message id="Something went wrong">
        <source></source>
        <translation>Terjadi masalah</translation>
    </message>
    <message id="Clear conversation?">
        <source></source>
        <translation>Hapus percakapan?</translation>
    </message>
    <message id="This cannot be undone.">
        <source></source>
        <translation>Tindakan ini tidak dapat dibatalkan.</translation>
    </message>
    <message id="Translate To">
        <source></source>
        <translation>Terjemahkan ke</translation>
    </message>
    <message id="Auto-Detect Language">
        <source></source>
        <translation>Deteksi Bahasa Otomatis</translation>
    </message>
    <message id="Preferred">
        <source></source>
        <translation>Pilihan</translation>
    </message>
    <message id="All Languages">
        <source></source>
        <translation>Semua Bahasa</translation>
    </message>
    <message id="Add to Ombrin">
        <source></source>
        <translation>Tambahkan ke Ombrin</translation>
    </message>
    <message id="Coming soon">
        <source></source>
        <translation>Segera hadir</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>Hari ini</translation>
    </message>
    <message id="Yesterday">
        <source></source>
        <translation>Kemarin</translation>
    </message>
    <message id="All">
        <source></source>
        <translation>Semua</translation>
    </message>
    <message id="Edit Folder">
        <source></source>
        <translation>Edit Folder</translation>
    </message>
    <message id="Delete Folder">
        <source></source>
        <translation>Hapus Folder</translation>
    </message>
    <message id="e.g. Work Meetings">
        <source></source>
        <translation>mis. Rapat Kerja</translation>
    </message>
    <message id="This video has no captions in your language. Choose one:">
        <source></source>
        <translation>Video ini tidak memiliki teks dalam bahasa Anda. Pilih salah satu:</translation>
    </message>
    <message id="This video doesn't have captions we can use. Try another video.">
        <source></source>
        <translation>Video ini tidak memiliki teks yang dapat kami gunakan. Coba video lain.</translation>
    </message>
    <message id="Ombrin is busy right now. Please try again in a moment.">
        <source></source>
        <translation>Ombrin sedang sibuk. Silakan coba lagi sebentar lagi.</translation>
    </message>
    <message id="This is taking longer than expected. Check your connection and try again.">
        <source></source>
        <translation>Prosesnya lebih lama dari perkiraan. Periksa koneksi Anda, lalu coba lagi.</translation>
    </message>
    <message id="Couldn't reach Ombrin. Check your connection and try again.">
        <source></source>
        <translation>Tidak dapat terhubung ke Ombrin. Periksa koneksi Anda, lalu coba lagi.</translation>
    </message>
    <message id="Move to Folder">
        <source></source>
        <translation>Pindahkan ke Folder</translation>
    </message>
    <message id="All Notes">
        <source></source>
        <translation>Semua Catatan</translation>
    </message>
    <message id="New Folder">
        <source></source>
        <translation>Folder Baru</translation>
    </message>
    <message id="%1 · %2">
        <source></source>
        <translation>%1 · %2</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>Kembali</translation>
    </message>
    <message id="Transcribing…">
        <source></source>
        <translation>Mentranskripsi…</translation>
    </message>
    <message id="Transcribing… about a minute">
        <source></source>
        <translation>Mentranskripsi… sekitar satu menit</translation>
    </message>
    <message id="Transcribing… a few minutes">
        <source></source>
        <translation>Mentranskripsi… beberapa menit</translation>
    </message>
    <message id="Transcribing… this may take several minutes">
        <source></source>
        <translation>Mentranskripsi… ini mungkin perlu beberapa menit</translation>
    </message>
    <message id="· Taking longer than usual…">
        <source></source>
        <translation>· Lebih lama dari biasanya…</translation>
    </message>
    <message id="· %1">
        <source></source>
        <translation>· %1</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>Catatan</translation>
    </message>
    <message id="Search notes &amp; transcripts">
        <source></source>
        <translation>Cari catatan &amp; transkrip</translation>
    </message>
    <message id="No recordings in this folder">
        <source></source>
        <translation>Tidak ada rekaman di folder ini</translation>
    </message>
    <message id="Move recordings here, or record a new one.">
        <source></source>
        <translation>Pindahkan rekaman ke sini, atau buat rekaman baru.</translation>
    </message>
    <message id="No recordings yet">
        <source></source>
        <translation>Belum ada rekaman</translation>
    </message>
    <message id="Movies">
        <source></source>
        <translation>Video</translation>
    </message>
    <message id="Audio">
        <source></source>
        <translation>Audio</translation>
    </message>
    <message id="Upload video">
        <source></source>
        <translation>Unggah video</translation>
    </message>
    <message id="Upload audio">
        <source></source>
        <translation>Unggah audio</translation>
    </message>
    <message id="An unknown error occurred">
        <source></source>
        <translation>Terjadi kesalahan yang tidak diketahui</translation>
    </message>
    <message id="Rename Note">
        <source></source>
        <translation>Ganti Nama Catatan</translation>
    </message>
    <message id="Enter a new name for this note">
        <source></source>
        <translation>Masukkan nama baru untuk catatan ini</translation>
    </message>
    <message id="Note title">
        <source></source>
        <translation>Judul catatan</translation>
    </message>
    <message id="Delete Folder?">
        <source></source>
        <translation>Hapus folder?</translation>
    </message>
    <message id="Notes in this folder will be moved to All Notes.">
        <source></source>
        <translation>Catatan di folder ini akan dipindahkan ke Semua Catatan.</translation>
    </message>
    <message id="Rename">
        <source></source>
        <translation>Ganti nama</translation>
    </message>
    <message id="Share as">
        <source></source>
        <translation>Bagikan sebagai</translation>
    </message>
    <message id="Copy Transcript">
        <source></source>
        <translation>Salin Transkrip</translation>
    </message>
    <message id="Reconnecting…">
        <source></source>
        <translation>Menghubungkan ulang…</translation>
    </message>
    <message id="The connection dropped, so we're saving your meeting from the recording. Hang tight — nothing is lost.">
        <source></source>
        <translation>Koneksi terputus, jadi kami menyimpan rapat Anda dari rekaman. Tunggu sebentar — tidak ada yang hilang.</translation>
    </message>
    <message id="Discard">
        <source></source>
        <translation>Buang</translation>
    </message>
    <message id="Stop and save">
        <source></source>
        <translation>Hentikan dan simpan</translation>
    </message>
    <message id="Listening…">
        <source></source>
        <translation>Mendengarkan…</translation>
    </message>
    <message id="Start talking — the transcript will appear here, with each speaker labeled.">
        <source></source>
        <translation>Mulailah berbicara — transkrip akan muncul di sini, dengan label untuk setiap pembicara.</translation>
    </message>
    <message id="Couldn't start live transcription">
        <source></source>
        <translation>Tidak dapat memulai transkripsi langsung</translation>
    </message>
    <message id="Rename speaker">
        <source></source>
        <translation>Ganti nama pembicara</translation>
    </message>
    <message id="Name (e.g. Maya)">
        <source></source>
        <translation>Nama (mis. Maya)</translation>
    </message>
    <message id="This name is used everywhere in this note.">
        <source></source>
        <translation>Nama ini digunakan di seluruh catatan ini.</translation>
    </message>
    <message id="Meeting">
        <source></source>
        <translation>Rapat</translation>
    </message>
    <message id="Couldn't join the meeting">
        <source></source>
        <translation>Tidak dapat bergabung ke rapat</translation>
    </message>
    <message id="The transcript appears here once people start talking. Ombrin is visible in the participant list as “Ombrin Notetaker.”">
        <source></source>
        <translation>Transkrip akan muncul di sini setelah orang mulai berbicara. Ombrin terlihat di daftar peserta sebagai “Ombrin Notetaker”.</translation>
    </message>
    <message id="Join">
        <source></source>
        <translation>Gabung</translation>
    </message>
    <message id="Connect Google Calendar">
        <source></source>
        <translation>Hubungkan Google Kalender</translation>
    </message>
    <message id="Join a meeting">
        <source></source>
        <translation>Gabung ke rapat</translation>
    </message>
    <message id="FROM YOUR CALENDAR">
        <source></source>
        <translation>DARI KALENDER ANDA</translation>
    </message>
    <message id="Loading your meetings…">
        <source></source>
        <translation>Memuat rapat Anda…</translation>
    </message>
    <message id="No upcoming meetings with a video link in the next 7 days.">
        <source></source>
        <translation>Tidak ada rapat dengan tautan video dalam 7 hari ke depan.</translation>
    </message>
    <message id="Disconnect calendar">
        <source></source>
        <translation>Putuskan kalender</translation>
    </message>
    <message id="OR PASTE A LINK">
        <source></source>
        <translation>ATAU TEMPEL TAUTAN</translation>
    </message>
    <message id="Join meeting">
        <source></source>
        <translation>Gabung ke rapat</translation>
    </message>
    <message id="Ombrin joins as “Ombrin Notetaker” — everyone in the meeting can see it's there.">
        <source></source>
        <translation>Ombrin bergabung sebagai “Ombrin Notetaker” — semua orang di rapat dapat melihatnya.</translation>
    </message>
    <message id="Automatic">
        <source></source>
        <translation>Otomatis</translation>
    </message>
    <message id="Detect any language (recommended)">
        <source></source>
        <translation>Deteksi bahasa apa pun (disarankan)</translation>
    </message>
    <message id="Meeting languages">
        <source></source>
        <translation>Bahasa rapat</translation>
    </message>
    <message id="Ombrin detects any language automatically — you don't need to know them in advance. Only if similar languages get mixed up (like Japanese and Chinese) does picking the ones you expect help keep them apart.">
        <source></source>
        <translation>Ombrin mendeteksi bahasa apa pun secara otomatis — Anda tidak perlu mengetahuinya terlebih dahulu. Hanya jika bahasa yang mirip tertukar (seperti Jepang dan Mandarin), memilih bahasa yang Anda perkirakan akan membantu membedakannya.</translation>
    </message>
    <message id="OR PICK SPECIFIC LANGUAGES">
        <source></source>
        <translation>ATAU PILIH BAHASA TERTENTU</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>Jeda</translation>
    </message>
    <message id="Play">
        <source></source>
        <translation>Putar</translation>
    </message>
    <message id="Skip forward 15 seconds">
        <source></source>
        <translation>Maju 15 detik</translation>
    </message>
    <message id="Skip back 15 seconds">
        <source></source>
        <translation>Mundur 15 detik</translation>
    </message>
    <message id="Regenerating…">
        <source></source>
        <translation>Membuat ulang…</translation>
    </message>
    <message id="Generating summary…">
        <source></source>
        <translation>Membuat ringkasan…</translation>
    </message>
    <message id="Playback speed">
        <source></source>
        <translation>Kecepatan putar</translation>
    </message>
    <message id="Share or export">
        <source></source>
        <translation>Bagikan atau ekspor</translation>
    </message>
    <message id="Actions">
        <source></source>
        <translation>Tindakan</translation>
    </message>
    <message id="Copy Summary">
        <source></source>
        <translation>Salin Ringkasan</translation>
    </message>
    <message id="Copy Translation">
        <source></source>
        <translation>Salin Terjemahan</translation>
    </message>
    <message id="Delete Note">
        <source></source>
        <translation>Hapus Catatan</translation>
    </message>
    <message id="Tools">
        <source></source>
        <translation>Alat</translation>
    </message>
    <message id="It is safe to leave. We'll notify you when it's ready.">
        <source></source>
        <translation>Anda boleh meninggalkan layar ini. Kami akan memberi tahu saat sudah siap.</translation>
    </message>
    <message id="Transcription failed">
        <source></source>
        <translation>Transkripsi gagal</translation>
    </message>
    <message id="Your audio is saved.">
        <source></source>
        <translation>Audio Anda tersimpan.</translation>
    </message>
    <message id="Try Again">
        <source></source>
        <translation>Coba Lagi</translation>
    </message>
    <message id="Length">
        <source></source>
        <translation>Panjang</translation>
    </message>
    <message id="Regenerate">
        <source></source>
        <translation>Buat ulang</translation>
    </message>
    <message id="Preparing your summary…">
        <source></source>
        <translation>Menyiapkan ringkasan Anda…</translation>
    </message>
    <message id="No summary yet">
        <source></source>
        <translation>Belum ada ringkasan</translation>
    </message>
    <message id="Generate an AI summary of this note.">
        <source></source>
        <translation>Buat ringkasan AI untuk catatan ini.</translation>
    </message>
    <message id="Generate Summary">
        <source></source>
        <translation>Buat Ringkasan</translation>
    </message>
    <message id="Translate">
        <source></source>
        <translation>Terjemahkan</translation>
    </message>
    <message id="Transcript">
        <source></source>
        <translation>Transkrip</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>Selesai</translation>
    </message>
    <message id="Ask AI about this transcript…">
        <source></source>
        <translation>Tanya AI tentang transkrip ini…</translation>
    </message>
    <message id="Ask AI about this transcript">
        <source></source>
        <translation>Tanya AI tentang transkrip ini</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Lanjutkan</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>Lewati</translation>
    </message>
    <message id="now">
        <source></source>
        <translation>sekarang</translation>
    </message>
    <message id="Your note is ready — “Launch Planning”">
        <source></source>
        <translation>Catatan Anda sudah siap — “Perencanaan Peluncuran”</translation>
    </message>
    <message id="Enable notifications">
        <source></source>
        <translation>Aktifkan notifikasi</translation>
    </message>
    <message id="Not now">
        <source></source>
        <translation>Nanti saja</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>Sistem</translation>
    </message>
    <message id="Languages">
        <source></source>
        <translation>Bahasa</translation>
    </message>
    <message id="Get help">
        <source></source>
        <translation>Dapatkan bantuan</translation>
    </message>
    <message id="Include your Device ID when contacting support — it helps us find your data without any personal info.">
        <source></source>
        <translation>Sertakan ID Perangkat Anda saat menghubungi dukungan — ini membantu kami menemukan data Anda tanpa informasi pribadi apa pun.</translation>
    </message>
    <message id="Contact support">
        <source></source>
        <translation>Hubungi dukungan</translation>
    </message>
    <message id="Device ID">
        <source></source>
        <translation>ID Perangkat</translation>
    </message>
    <message id="Legal">
        <source></source>
        <translation>Legal</translation>
    </message>
    <message id="Terms of Service">
        <source></source>
        <translation>Ketentuan Layanan</translation>
    </message>
    <message id="Quality">
        <source></source>
        <translation>Kualitas</translation>
    </message>
    <message id="Behavior">
        <source></source>
        <translation>Perilaku</translation>
    </message>
    <message id="Haptic Feedback">
        <source></source>
        <translation>Umpan Balik Haptik</translation>
    </message>
    <message id="Vibrate on record start/stop">
        <source></source>
        <translation>Bergetar saat rekaman mulai/berhenti</translation>
    </message>
    <message id="Delete Everything">
        <source></source>
        <translation>Hapus Semuanya</translation>
    </message>
    <message id="Share Ombrin">
        <source></source>
        <translation>Bagikan Ombrin</translation>
    </message>
    <message id="Rate Ombrin">
        <source></source>
        <translation>Beri Nilai Ombrin</translation>
    </message>
    <message id="Preferences">
        <source></source>
        <translation>Preferensi</translation>
    </message>
    <message id="Theme">
        <source></source>
        <translation>Tema</translation>
    </message>
    <message id="App Language">
        <source></source>
        <translation>Bahasa Aplikasi</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>Bahasa</translation>
    </message>
    <message id="Summary language">
        <source></source>
        <translation>Bahasa ringkasan</translation>
    </message>
    <message id="Data">
        <source></source>
        <translation>Data</translation>
    </message>
    <message id="Recording">
        <source></source>
        <translation>Perekaman</translation>
    </message>
    <message id="Storage">
        <source></source>
        <translation>Penyimpanan</translation>
    </message>
    <message id="Support">
        <source></source>
        <translation>Dukungan</translation>
    </message>
    <message id="Share feedback">
        <source></source>
        <translation>Kirim masukan</translation>
    </message>
    <message id="Report a bug">
        <source></source>
        <translation>Laporkan bug</translation>
    </message>
    <message id="Help Center">
        <source></source>
        <translation>Pusat Bantuan</translation>
    </message>
    <message id="Account">
        <source></source>
        <translation>Akun</translation>
    </message>
    <message id="Permanently removes all your notes, transcripts, and usage history from this device and our servers. This cannot be undone. Your Device ID for support requests is in Help Center.">
        <source></source>
        <translation>Menghapus secara permanen semua catatan, transkrip, dan riwayat penggunaan Anda dari perangkat ini dan server kami. Tindakan ini tidak dapat dibatalkan. ID Perangkat untuk permintaan dukungan ada di Pusat Bantuan.</translation>
    </message>
    <message id="Delete All My Data">
        <source></source>
        <translation>Hapus Semua Data Saya</translation>
    </message>
    <message id="Back up &amp; sync notes">
        <source></source>
        <translation>Cadangkan &amp; sinkronkan catatan</translation>
    </message>
    <message id="Transcripts and summaries only — audio stays on this device">
        <source></source>
        <translation>Hanya transkrip dan ringkasan — audio tetap di perangkat ini</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>Menyinkronkan…</translation>
    </message>
    <message id="Sync Now">
        <source></source>
        <translation>Sinkronkan Sekarang</translation>
    </message>
    <message id="Sign out of Ombrin?">
        <source></source>
        <translation>Keluar dari Ombrin?</translation>
    </message>
    <message id="Your notes stay on this device. This device continues as a guest.">
        <source></source>
        <translation>Catatan Anda tetap di perangkat ini. Perangkat ini akan dilanjutkan sebagai tamu.</translation>
    </message>
    <message id="Sign Out">
        <source></source>
        <translation>Keluar</translation>
    </message>
    <message id="Delete all your data?">
        <source></source>
        <translation>Hapus semua data Anda?</translation>
    </message>
    <message id="This will permanently delete:&#xA;&#xA;• All your notes and transcripts on this device&#xA;• Your anonymous account and usage history on our servers&#xA;&#xA;This cannot be undone.">
        <source></source>
        <translation>Ini akan menghapus secara permanen:

• Semua catatan dan transkrip Anda di perangkat ini
• Akun anonim dan riwayat penggunaan Anda di server kami

Tindakan ini tidak dapat dibatalkan.</translation>
    </message>
    <message id="Data Deleted">
        <source></source>
        <translation>Data Dihapus</translation>
    </message>
    <message id="Could Not Delete">
        <source></source>
        <translation>Tidak Dapat Menghapus</translation>
    </message>
    <message id="Link Copied">
        <source></source>
        <translation>Tautan Disalin</translation>
    </message>
    <message id="The Ombrin web address is on the clipboard. Paste it anywhere to share it.">
        <source></source>
        <translation>Alamat web Ombrin sudah ada di papan klip. Tempelkan di mana saja untuk membagikannya.</translation>
    </message>
    <message id="The language your AI summaries are written in. “Match recording” uses whatever language was spoken or imported — pick a specific language to always get summaries in it.">
        <source></source>
        <translation>Bahasa yang digunakan untuk ringkasan AI Anda. “Sesuai rekaman” menggunakan bahasa yang diucapkan atau diimpor — pilih bahasa tertentu agar selalu mendapat ringkasan dalam bahasa itu.</translation>
    </message>
    <message id="Sync Theme">
        <source></source>
        <translation>Sinkronkan Tema</translation>
    </message>
    <message id="Sync your theme across devices">
        <source></source>
        <translation>Sinkronkan tema Anda di semua perangkat</translation>
    </message>
    <message id="Dark Mode">
        <source></source>
        <translation>Mode Gelap</translation>
    </message>
    <message id="Use a dark appearance for Ombrin">
        <source></source>
        <translation>Gunakan tampilan gelap untuk Ombrin</translation>
    </message>
    <message id="Search languages">
        <source></source>
        <translation>Cari bahasa</translation>
    </message>
    <message id="Share AI Result">
        <source></source>
        <translation>Bagikan Hasil AI</translation>
    </message>
    <message id="Generating Word file…">
        <source></source>
        <translation>Membuat file Word…</translation>
    </message>
    <message id="Export Failed">
        <source></source>
        <translation>Ekspor Gagal</translation>
    </message>
    <message id="Save As…">
        <source></source>
        <translation>Simpan Sebagai…</translation>
    </message>
    <message id="Open With Default App">
        <source></source>
        <translation>Buka dengan Aplikasi Bawaan</translation>
    </message>
    <message id="%n messages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n pesan</numerusform>
        </translation>
    </message>
    <message id="%n notes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n catatan</numerusform>
        </translation>
    </message>
    <message id="Favorites">
        <source></source>
        <translation>Favorit</translation>
    </message>
    <message id="Summary">
        <source></source>
        <translation>Ringkasan</translation>
    </message>
    <message id="Rewrite">
        <source></source>
        <translation>Tulis ulang</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>Tanya</translation>
    </message>
    <message id="Custom">
        <source></source>
        <translation>Kustom</translation>
    </message>
    <message id="Click + to add instructions">
        <source></source>
        <translation>Klik + untuk menambahkan instruksi</translation>
    </message>
    <message id="Professional">
        <source></source>
        <translation>Profesional</translation>
    </message>
    <message id="Polished and work-ready">
        <source></source>
        <translation>Rapi dan siap untuk kerja</translation>
    </message>
    <message id="Casual">
        <source></source>
        <translation>Santai</translation>
    </message>
    <message id="Relaxed and conversational">
        <source></source>
        <translation>Santai dan seperti mengobrol</translation>
    </message>
    <message id="Concise">
        <source></source>
        <translation>Ringkas</translation>
    </message>
    <message id="Brief, no fluff">
        <source></source>
        <translation>Singkat, tanpa basa-basi</translation>
    </message>
    <message id="Descriptive">
        <source></source>
        <translation>Deskriptif</translation>
    </message>
    <message id="Rich and detailed">
        <source></source>
        <translation>Kaya dan terperinci</translation>
    </message>
    <message id="Technical">
        <source></source>
        <translation>Teknis</translation>
    </message>
    <message id="Precise and domain-accurate">
        <source></source>
        <translation>Tepat dan sesuai bidang</translation>
    </message>
    <message id="Formal email">
        <source></source>
        <translation>Email formal</translation>
    </message>
    <message id="Email-ready and formal">
        <source></source>
        <translation>Formal dan siap dikirim</translation>
    </message>
    <message id="Academic">
        <source></source>
        <translation>Akademis</translation>
    </message>
    <message id="Scholarly and structured">
        <source></source>
        <translation>Ilmiah dan terstruktur</translation>
    </message>
    <message id="Journal">
        <source></source>
        <translation>Jurnal</translation>
    </message>
    <message id="Reflective, first-person">
        <source></source>
        <translation>Reflektif, sudut pandang orang pertama</translation>
    </message>
    <message id="Social post">
        <source></source>
        <translation>Postingan media sosial</translation>
    </message>
    <message id="Punchy and shareable">
        <source></source>
        <translation>Tajam dan mudah dibagikan</translation>
    </message>
    <message id="Formal and precise">
        <source></source>
        <translation>Formal dan tepat</translation>
    </message>
    <message id="Medical">
        <source></source>
        <translation>Medis</translation>
    </message>
    <message id="Clinical and precise">
        <source></source>
        <translation>Klinis dan tepat</translation>
    </message>
    <message id="Quick summary">
        <source></source>
        <translation>Ringkasan cepat</translation>
    </message>
    <message id="A few tight sentences">
        <source></source>
        <translation>Beberapa kalimat padat</translation>
    </message>
    <message id="Detailed">
        <source></source>
        <translation>Terperinci</translation>
    </message>
    <message id="Full breakdown by topic">
        <source></source>
        <translation>Uraian lengkap per topik</translation>
    </message>
    <message id="Bullet points">
        <source></source>
        <translation>Poin-poin</translation>
    </message>
    <message id="Key points as a list">
        <source></source>
        <translation>Poin utama dalam daftar</translation>
    </message>
    <message id="Meeting minutes">
        <source></source>
        <translation>Notulen rapat</translation>
    </message>
    <message id="Ready-to-send follow-up">
        <source></source>
        <translation>Tindak lanjut siap kirim</translation>
    </message>
    <message id="Action items">
        <source></source>
        <translation>Daftar tindakan</translation>
    </message>
    <message id="Tasks and commitments">
        <source></source>
        <translation>Tugas dan komitmen</translation>
    </message>
    <message id="Rephrase">
        <source></source>
        <translation>Ubah kalimat</translation>
    </message>
    <message id="Same meaning, fresh wording">
        <source></source>
        <translation>Makna sama, kata-kata baru</translation>
    </message>
    <message id="Add structure">
        <source></source>
        <translation>Tambahkan struktur</translation>
    </message>
    <message id="Headings and sections">
        <source></source>
        <translation>Judul dan bagian</translation>
    </message>
    <message id="Professional tone">
        <source></source>
        <translation>Nada profesional</translation>
    </message>
    <message id="Polished and formal">
        <source></source>
        <translation>Rapi dan formal</translation>
    </message>
    <message id="Fix grammar">
        <source></source>
        <translation>Perbaiki tata bahasa</translation>
    </message>
    <message id="Clean up errors only">
        <source></source>
        <translation>Hanya perbaiki kesalahan</translation>
    </message>
    <message id="Simplify">
        <source></source>
        <translation>Sederhanakan</translation>
    </message>
    <message id="Plainer, easier to read">
        <source></source>
        <translation>Lebih sederhana, lebih mudah dibaca</translation>
    </message>
    <message id="e.g. Weekly Recap">
        <source></source>
        <translation>mis. Rekap Mingguan</translation>
    </message>
    <message id="NAME">
        <source></source>
        <translation>NAMA</translation>
    </message>
    <message id="What this tool does">
        <source></source>
        <translation>Fungsi alat ini</translation>
    </message>
    <message id="DESCRIPTION (OPTIONAL)">
        <source></source>
        <translation>DESKRIPSI (OPSIONAL)</translation>
    </message>
    <message id="ADD INSTRUCTIONS">
        <source></source>
        <translation>TAMBAHKAN INSTRUKSI</translation>
    </message>
    <message id="WRITING STYLE (OPTIONAL)">
        <source></source>
        <translation>GAYA PENULISAN (OPSIONAL)</translation>
    </message>
    <message id="Match recording">
        <source></source>
        <translation>Sesuai rekaman</translation>
    </message>
    <message id="Shortest">
        <source></source>
        <translation>Terpendek</translation>
    </message>
    <message id="Short">
        <source></source>
        <translation>Pendek</translation>
    </message>
    <message id="Medium">
        <source></source>
        <translation>Sedang</translation>
    </message>
    <message id="Long">
        <source></source>
        <translation>Panjang</translation>
    </message>
    <message id="Longest">
        <source></source>
        <translation>Terpanjang</translation>
    </message>
    <message id="Capture live audio now">
        <source></source>
        <translation>Rekam audio langsung sekarang</translation>
    </message>
    <message id="Live transcript with speakers">
        <source></source>
        <translation>Transkrip langsung dengan pembicara</translation>
    </message>
    <message id="Voice memos, meetings, m4a, mp3…">
        <source></source>
        <translation>Memo suara, rapat, m4a, mp3…</translation>
    </message>
    <message id="We'll pull the audio track out">
        <source></source>
        <translation>Kami akan mengambil trek audionya</translation>
    </message>
    <message id="Import podcast">
        <source></source>
        <translation>Impor podcast</translation>
    </message>
    <message id="Search any show &amp; episode">
        <source></source>
        <translation>Cari acara &amp; episode apa pun</translation>
    </message>
    <message id="Video link">
        <source></source>
        <translation>Tautan video</translation>
    </message>
    <message id="Paste a URL, get the transcript">
        <source></source>
        <translation>Tempel URL, dapatkan transkrip</translation>
    </message>
    <message id="ICON">
        <source></source>
        <translation>IKON</translation>
    </message>
    <message id="COLOR">
        <source></source>
        <translation>WARNA</translation>
    </message>
    <message id="Import from Video">
        <source></source>
        <translation>Impor dari Video</translation>
    </message>
    <message id="Import from Podcast">
        <source></source>
        <translation>Impor dari Podcast</translation>
    </message>
    <message id="Paste a video link. We'll pull its captions and turn them into a note — the video needs to have captions.">
        <source></source>
        <translation>Tempel tautan video. Kami akan mengambil teksnya dan mengubahnya menjadi catatan — video harus memiliki teks.</translation>
    </message>
    <message id="Paste an Apple Podcasts episode link or an RSS feed URL. We'll transcribe it in the background — the note appears now and fills in when it's ready.">
        <source></source>
        <translation>Tempel tautan episode Apple Podcasts atau URL feed RSS. Kami akan mentranskripsikannya di latar belakang — catatan muncul sekarang dan terisi saat sudah siap.</translation>
    </message>
    <message id="VIDEO LINK">
        <source></source>
        <translation>TAUTAN VIDEO</translation>
    </message>
    <message id="PODCAST URL">
        <source></source>
        <translation>URL PODCAST</translation>
    </message>
    <message id="Too many imports right now. Please try again in a moment.">
        <source></source>
        <translation>Terlalu banyak impor saat ini. Silakan coba lagi sebentar lagi.</translation>
    </message>
    <message id="We couldn't find that video. Check the link and try again.">
        <source></source>
        <translation>Kami tidak dapat menemukan video itu. Periksa tautannya, lalu coba lagi.</translation>
    </message>
    <message id="Something went wrong. Please try again in a moment.">
        <source></source>
        <translation>Terjadi masalah. Silakan coba lagi sebentar lagi.</translation>
    </message>
    <message id="Importing…">
        <source></source>
        <translation>Mengimpor…</translation>
    </message>
    <message id="Submitting…">
        <source></source>
        <translation>Mengirim…</translation>
    </message>
    <message id="Edit title">
        <source></source>
        <translation>Edit judul</translation>
    </message>
    <message id="Move">
        <source></source>
        <translation>Pindahkan</translation>
    </message>
    <message id="More">
        <source></source>
        <translation>Lainnya</translation>
    </message>
    <message id="Transcription failed — click to retry">
        <source></source>
        <translation>Transkripsi gagal — klik untuk mencoba lagi</translation>
    </message>
    <message id="Click the record button, or import audio or video above.">
        <source></source>
        <translation>Klik tombol rekam, atau impor audio atau video di atas.</translation>
    </message>
    <message id="RECOVERING">
        <source></source>
        <translation>MEMULIHKAN</translation>
    </message>
    <message id="CONNECTING">
        <source></source>
        <translation>MENGHUBUNGKAN</translation>
    </message>
    <message id="PAUSED">
        <source></source>
        <translation>DIJEDA</translation>
    </message>
    <message id="RECORDING">
        <source></source>
        <translation>MEREKAM</translation>
    </message>
    <message id="Saving…">
        <source></source>
        <translation>Menyimpan…</translation>
    </message>
    <message id="Joining the meeting…">
        <source></source>
        <translation>Bergabung ke rapat…</translation>
    </message>
    <message id="Waiting to be let in…">
        <source></source>
        <translation>Menunggu diizinkan masuk…</translation>
    </message>
    <message id="In the meeting — taking notes">
        <source></source>
        <translation>Di dalam rapat — mencatat</translation>
    </message>
    <message id="Meeting ended">
        <source></source>
        <translation>Rapat berakhir</translation>
    </message>
    <message id="Couldn't join">
        <source></source>
        <translation>Tidak dapat bergabung</translation>
    </message>
    <message id="Save &amp; close">
        <source></source>
        <translation>Simpan &amp; tutup</translation>
    </message>
    <message id="Leave &amp; save">
        <source></source>
        <translation>Keluar &amp; simpan</translation>
    </message>
    <message id="See your upcoming meetings here and join with one click.">
        <source></source>
        <translation>Lihat rapat mendatang Anda di sini dan bergabung dengan sekali klik.</translation>
    </message>
    <message id="AI Chat">
        <source></source>
        <translation>Obrolan AI</translation>
    </message>
    <message id="Paragraph">
        <source></source>
        <translation>Paragraf</translation>
    </message>
    <message id="Bullets">
        <source></source>
        <translation>Poin</translation>
    </message>
    <message id="Quick sync — where are we on the launch?">
        <source></source>
        <translation>Sinkronisasi singkat — sudah sampai mana peluncurannya?</translation>
    </message>
    <message id="Design's done. Shipping the build tonight.">
        <source></source>
        <translation>Desain sudah selesai. Build dirilis malam ini.</translation>
    </message>
    <message id="I'll take the release notes.">
        <source></source>
        <translation>Catatan rilis saya yang urus.</translation>
    </message>
    <message id="Launch Planning — Sprint 12">
        <source></source>
        <translation>Perencanaan Peluncuran — Sprint 12</translation>
    </message>
    <message id="confirm launch date with the team">
        <source></source>
        <translation>pastikan tanggal peluncuran dengan tim</translation>
    </message>
    <message id="ship tonight's build to TestFlight">
        <source></source>
        <translation>rilis build malam ini ke TestFlight</translation>
    </message>
    <message id="draft release notes by Friday">
        <source></source>
        <translation>buat draf catatan rilis sebelum Jumat</translation>
    </message>
    <message id="book the launch retro for Tuesday">
        <source></source>
        <translation>jadwalkan retro peluncuran untuk Selasa</translation>
    </message>
    <message id="share the pricing update with sales">
        <source></source>
        <translation>bagikan pembaruan harga ke tim penjualan</translation>
    </message>
    <message id="Summary, action items, and a chat-able transcript — from recordings, podcasts, files, or links. In 70+ languages.">
        <source></source>
        <translation>Ringkasan, daftar tindakan, dan transkrip yang bisa diajak mengobrol — dari rekaman, podcast, file, atau tautan. Dalam 70+ bahasa.</translation>
    </message>
    <message id="App Store search">
        <source></source>
        <translation>Pencarian di toko aplikasi</translation>
    </message>
    <message id="Friend or colleague">
        <source></source>
        <translation>Teman atau rekan kerja</translation>
    </message>
    <message id="Google / web search">
        <source></source>
        <translation>Google / pencarian web</translation>
    </message>
    <message id="Podcast or newsletter">
        <source></source>
        <translation>Podcast atau buletin</translation>
    </message>
    <message id="Somewhere else">
        <source></source>
        <translation>Tempat lain</translation>
    </message>
    <message id="Meetings &amp; work">
        <source></source>
        <translation>Rapat &amp; pekerjaan</translation>
    </message>
    <message id="Lectures &amp; study">
        <source></source>
        <translation>Kuliah &amp; belajar</translation>
    </message>
    <message id="Interviews">
        <source></source>
        <translation>Wawancara</translation>
    </message>
    <message id="Podcasts">
        <source></source>
        <translation>Podcast</translation>
    </message>
    <message id="Ideas &amp; voice memos">
        <source></source>
        <translation>Ide &amp; memo suara</translation>
    </message>
    <message id="Content creation">
        <source></source>
        <translation>Pembuatan konten</translation>
    </message>
    <message id="Journaling &amp; personal">
        <source></source>
        <translation>Jurnal &amp; pribadi</translation>
    </message>
    <message id="Something else">
        <source></source>
        <translation>Lainnya</translation>
    </message>
    <message id="This helps us make Ombrin better for you.">
        <source></source>
        <translation>Ini membantu kami membuat Ombrin lebih baik untuk Anda.</translation>
    </message>
    <message id="Transcription keeps working after you leave the app. One quiet ping when your note is done — no marketing, ever.">
        <source></source>
        <translation>Transkripsi tetap berjalan setelah Anda meninggalkan aplikasi. Satu pemberitahuan singkat saat catatan selesai — tanpa promosi, selamanya.</translation>
    </message>
    <message id="Sign in">
        <source></source>
        <translation>Masuk</translation>
    </message>
    <message id="Waiting for the browser…">
        <source></source>
        <translation>Menunggu browser…</translation>
    </message>
    <message id="You're signed in. You can close this tab and return to Ombrin.">
        <source></source>
        <translation>Anda sudah masuk. Anda dapat menutup tab ini dan kembali ke Ombrin.</translation>
    </message>
    <message id="This sign-in link doesn't belong to a running sign-in.">
        <source></source>
        <translation>Tautan masuk ini bukan milik proses masuk yang sedang berjalan.</translation>
    </message>
    <message id="It is safe to leave. We'll notify you when processing is complete (%1).">
        <source></source>
        <translation>Anda boleh meninggalkan layar ini. Kami akan memberi tahu saat pemrosesan selesai (%1).</translation>
    </message>
    <message id="Leave — keep processing in the background">
        <source></source>
        <translation>Tinggalkan — lanjutkan pemrosesan di latar belakang</translation>
    </message>
    <message id="All done!">
        <source></source>
        <translation>Semua selesai!</translation>
    </message>
    <message id="Your summary and transcript are ready!">
        <source></source>
        <translation>Ringkasan dan transkrip Anda sudah siap!</translation>
    </message>
    <message id="Listening — your transcript will appear here when you finish">
        <source></source>
        <translation>Mendengarkan — transkrip Anda akan muncul di sini setelah Anda selesai</translation>
    </message>
    <message id="New Note">
        <source></source>
        <translation>Catatan Baru</translation>
    </message>
    <message id="Paused">
        <source></source>
        <translation>Dijeda</translation>
    </message>
    <message id="Click the mic to start recording">
        <source></source>
        <translation>Klik mikrofon untuk mulai merekam</translation>
    </message>
    <message id="Resume">
        <source></source>
        <translation>Lanjutkan</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Berhenti</translation>
    </message>
    <message id="Microphone lost">
        <source></source>
        <translation>Mikrofon terputus</translation>
    </message>
    <message id="Save Recording">
        <source></source>
        <translation>Simpan Rekaman</translation>
    </message>
    <message id="Not Now">
        <source></source>
        <translation>Nanti Saja</translation>
    </message>
    <message id="Recording stopped">
        <source></source>
        <translation>Rekaman berhenti</translation>
    </message>
    <message id="Recording reached the 30-minute limit and is now processing.">
        <source></source>
        <translation>Rekaman mencapai batas 30 menit dan sekarang sedang diproses.</translation>
    </message>
    <message id="Follow the system's language">
        <source></source>
        <translation>Ikuti bahasa sistem</translation>
    </message>
    <message id="Choose the language Ombrin's screens appear in. This is separate from your system's language and from the transcription language.">
        <source></source>
        <translation>Pilih bahasa tampilan layar Ombrin. Ini terpisah dari bahasa sistem dan bahasa transkripsi Anda.</translation>
    </message>
    <message id="Help us make Ombrin better">
        <source></source>
        <translation>Bantu kami membuat Ombrin lebih baik</translation>
    </message>
    <message id="We take your experience seriously and read every message. Whatever would make Ombrin work better for you - an idea, a frustration, a wish - we want to hear it.">
        <source></source>
        <translation>Kami serius memperhatikan pengalaman Anda dan membaca setiap pesan. Apa pun yang bisa membuat Ombrin lebih baik untuk Anda — ide, keluhan, atau harapan — kami ingin mendengarnya.</translation>
    </message>
    <message id="Your feedback">
        <source></source>
        <translation>Masukan Anda</translation>
    </message>
    <message id="Tell us in your own words - the more specific, the more it helps.">
        <source></source>
        <translation>Ceritakan dengan kata-kata Anda sendiri — makin spesifik, makin membantu.</translation>
    </message>
    <message id="Send feedback">
        <source></source>
        <translation>Kirim masukan</translation>
    </message>
    <message id="Your app version and device info are attached automatically - no personal data.">
        <source></source>
        <translation>Versi aplikasi dan info perangkat dilampirkan otomatis — tanpa data pribadi.</translation>
    </message>
    <message id="Thanks - we got it">
        <source></source>
        <translation>Terima kasih, sudah kami terima</translation>
    </message>
    <message id="We read every message. Your feedback shapes what we build next.">
        <source></source>
        <translation>Kami membaca setiap pesan. Masukan Anda menentukan apa yang kami buat selanjutnya.</translation>
    </message>
    <message id="What went wrong?">
        <source></source>
        <translation>Apa yang salah?</translation>
    </message>
    <message id="Pick what best describes it — or choose “Something else” and tell us in your own words.">
        <source></source>
        <translation>Pilih yang paling menggambarkannya — atau pilih “Lainnya” dan ceritakan dengan kata-kata Anda sendiri.</translation>
    </message>
    <message id="Details (optional)">
        <source></source>
        <translation>Detail (opsional)</translation>
    </message>
    <message id="Describe what happened — and the steps to reproduce it, if you can.">
        <source></source>
        <translation>Jelaskan apa yang terjadi — dan langkah untuk mengulanginya, jika bisa.</translation>
    </message>
    <message id="Send report">
        <source></source>
        <translation>Kirim laporan</translation>
    </message>
    <message id="Your app version and device info are attached automatically to help us debug — no personal data.">
        <source></source>
        <translation>Versi aplikasi dan info perangkat dilampirkan otomatis untuk membantu kami men-debug — tanpa data pribadi.</translation>
    </message>
    <message id="Thanks — we got it">
        <source></source>
        <translation>Terima kasih, sudah kami terima</translation>
    </message>
    <message id="We read every report. If we need more detail, we'll reach out.">
        <source></source>
        <translation>Kami membaca setiap laporan. Jika perlu detail lebih lanjut, kami akan menghubungi Anda.</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>Detail</translation>
    </message>
    <message id="Smaller files, good for voice memos">
        <source></source>
        <translation>File lebih kecil, cocok untuk memo suara</translation>
    </message>
    <message id="Balanced quality &amp; size (recommended)">
        <source></source>
        <translation>Kualitas &amp; ukuran seimbang (disarankan)</translation>
    </message>
    <message id="Best quality, larger files">
        <source></source>
        <translation>Kualitas terbaik, file lebih besar</translation>
    </message>
    <message id="Your data has been deleted. The app will restart fresh.">
        <source></source>
        <translation>Data Anda telah dihapus. Aplikasi akan dimulai ulang dari awal.</translation>
    </message>
    <message id="Your data has been deleted from this device. Our servers did not accept this device's session, so the deletion there could not be confirmed. The app will restart fresh.">
        <source></source>
        <translation>Data Anda telah dihapus dari perangkat ini. Server kami tidak menerima sesi perangkat ini, jadi penghapusan di sana tidak dapat dipastikan. Aplikasi akan dimulai ulang dari awal.</translation>
    </message>
    <message id="Your data has been deleted from this device. This device had no session with our servers, so nothing could be deleted there. The app will restart fresh.">
        <source></source>
        <translation>Data Anda telah dihapus dari perangkat ini. Perangkat ini tidak memiliki sesi dengan server kami, jadi tidak ada yang bisa dihapus di sana. Aplikasi akan dimulai ulang dari awal.</translation>
    </message>
    <message id="High">
        <source></source>
        <translation>Tinggi</translation>
    </message>
    <message id="Auto-detect">
        <source></source>
        <translation>Deteksi otomatis</translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>Standar</translation>
    </message>
    <message id="Ultra">
        <source></source>
        <translation>Ultra</translation>
    </message>
    <message id="Version %1 (%2)">
        <source></source>
        <translation>Versi %1 (%2)</translation>
    </message>
    <message id="Welcome">
        <source></source>
        <translation>Selamat datang</translation>
    </message>
    <message id="Click to sign in or create account">
        <source></source>
        <translation>Klik untuk masuk atau membuat akun</translation>
    </message>
    <message id="AI Result">
        <source></source>
        <translation>Hasil AI</translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>Teks</translation>
    </message>
    <message id="Plain text (.txt)">
        <source></source>
        <translation>Teks biasa (.txt)</translation>
    </message>
    <message id="PDF">
        <source></source>
        <translation>PDF</translation>
    </message>
    <message id="PDF document (.pdf)">
        <source></source>
        <translation>Dokumen PDF (.pdf)</translation>
    </message>
    <message id="Word">
        <source></source>
        <translation>Word</translation>
    </message>
    <message id="Word document (.docx)">
        <source></source>
        <translation>Dokumen Word (.docx)</translation>
    </message>
    <message id="Copy to clipboard">
        <source></source>
        <translation>Salin ke papan klip</translation>
    </message>
    <message id="Share Audio">
        <source></source>
        <translation>Bagikan Audio</translation>
    </message>
    <message id="Original recording (.m4a)">
        <source></source>
        <translation>Rekaman asli (.m4a)</translation>
    </message>
    <message id="Quick Actions">
        <source></source>
        <translation>Tindakan Cepat</translation>
    </message>
    <message id="Enter the 6-digit code we sent to %1. It's valid for 10 minutes.">
        <source></source>
        <translation>Masukkan kode 6 digit yang kami kirim ke %1. Kode berlaku selama 10 menit.</translation>
    </message>
    <message id="New folder">
        <source></source>
        <translation>Folder baru</translation>
    </message>
    <message id="Folders">
        <source></source>
        <translation>Folder</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>Cari</translation>
    </message>
    <message id="Clear search">
        <source></source>
        <translation>Hapus pencarian</translation>
    </message>
    <message id="Close search">
        <source></source>
        <translation>Tutup pencarian</translation>
    </message>
    <message id="The recording, its transcript and its summary will be deleted. This can't be undone.">
        <source></source>
        <translation>Rekaman, transkrip, dan ringkasannya akan dihapus. Tindakan ini tidak dapat dibatalkan.</translation>
    </message>
    <message id="Couldn’t Save">
        <source></source>
        <translation>Tidak Dapat Menyimpan</translation>
    </message>
    <message id="“%1” could not be saved: %2">
        <source></source>
        <translation>“%1” tidak dapat disimpan: %2</translation>
    </message>
    <message id="Couldn’t Open">
        <source></source>
        <translation>Tidak Dapat Membuka</translation>
    </message>
    <message id="No application could open “%1”.">
        <source></source>
        <translation>Tidak ada aplikasi yang dapat membuka “%1”.</translation>
    </message>
    <message id="This note is still being transcribed. AI tools can run once its transcript is ready.">
        <source></source>
        <translation>Catatan ini masih ditranskripsi. Alat AI dapat dijalankan setelah transkripnya siap.</translation>
    </message>
    <message id="The transcription of this note failed, so AI tools have no transcript to work on. Try Again first.">
        <source></source>
        <translation>Transkripsi catatan ini gagal, jadi alat AI tidak memiliki transkrip untuk diolah. Klik Coba Lagi terlebih dahulu.</translation>
    </message>
    <message id="Back to AI Tools">
        <source></source>
        <translation>Kembali ke Alat AI</translation>
    </message>
    <message id="AI">
        <source></source>
        <translation>AI</translation>
    </message>
    <message id="MICROPHONE LOST">
        <source></source>
        <translation>MIKROFON TERPUTUS</translation>
    </message>
    <message id="READY">
        <source></source>
        <translation>SIAP</translation>
    </message>
    <message id="End the meeting?">
        <source></source>
        <translation>Akhiri rapat?</translation>
    </message>
    <message id="Closing Ombrin ends the meeting in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Menutup Ombrin akan mengakhiri rapat yang sedang berlangsung. Simpan yang sudah direkam, atau buang?</translation>
    </message>
    <message id="Save and Close">
        <source></source>
        <translation>Simpan dan Tutup</translation>
    </message>
    <message id="Your note is ready.">
        <source></source>
        <translation>Catatan Anda sudah siap.</translation>
    </message>
    <message id="“%1” is ready.">
        <source></source>
        <translation>“%1” sudah siap.</translation>
    </message>
    <message id="Transcript ready">
        <source></source>
        <translation>Transkrip siap</translation>
    </message>
    <message id="Quick Record">
        <source></source>
        <translation>Rekam Cepat</translation>
    </message>
    <message id="Click to instantly start recording a voice note.">
        <source></source>
        <translation>Klik untuk langsung mulai merekam catatan suara.</translation>
    </message>
    <message id="Latest note">
        <source></source>
        <translation>Catatan terbaru</translation>
    </message>
    <message id="No notes yet.&#xA;Tap record to start!">
        <source></source>
        <translation>Belum ada catatan.
Ketuk rekam untuk mulai!</translation>
    </message>
    <message id="Click to">
        <source></source>
        <translation>Klik untuk</translation>
    </message>
    <message id="New Folder…">
        <source></source>
        <translation>Folder Baru…</translation>
    </message>
    <message id="By continuing, you agree to our %1Terms of Use%2 and %3Privacy Policy%4.">
        <source></source>
        <translation>Dengan melanjutkan, Anda menyetujui %1Ketentuan Penggunaan%2 dan %3Kebijakan Privasi%4 kami.</translation>
    </message>
    <message id="Where did you&#xA;hear about Ombrin?">
        <source></source>
        <translation>Dari mana Anda
tahu tentang Ombrin?</translation>
    </message>
    <message id="What will you&#xA;use Ombrin for?">
        <source></source>
        <translation>Untuk apa Anda akan
menggunakan Ombrin?</translation>
    </message>
    <message id="Hit record.&#xA;Every word, captured.">
        <source></source>
        <translation>Tekan rekam.
Setiap kata tercatat.</translation>
    </message>
    <message id="The meeting ends.&#xA;The notes are done.">
        <source></source>
        <translation>Rapat selesai.
Catatan pun selesai.</translation>
    </message>
    <message id="Know the moment&#xA;your notes are ready.">
        <source></source>
        <translation>Ketahui saat
catatan Anda siap.</translation>
    </message>
    <message id="Ask AI: “What’s blocking the launch?”">
        <source></source>
        <translation>Tanya AI: “Apa yang menghambat peluncuran?”</translation>
    </message>
    <message id="Your settings couldn’t be read and were reset. The old file was kept beside it as “%1”.">
        <source></source>
        <translation>Pengaturan Anda tidak dapat dibaca dan telah diatur ulang. File lama disimpan di sebelahnya sebagai “%1”.</translation>
    </message>
    <message id="More tabs">
        <source></source>
        <translation>Tab lainnya</translation>
    </message>
    <message id="Previous tabs">
        <source></source>
        <translation>Tab sebelumnya</translation>
    </message>
    <message id="Something went wrong. Please check your connection and try again.">
        <source></source>
        <translation>Terjadi kesalahan. Periksa koneksi Anda dan coba lagi.</translation>
    </message>
    <message id="Please enter a valid email address.">
        <source></source>
        <translation>Masukkan alamat email yang valid.</translation>
    </message>
    <message id="Please enter your first name.">
        <source></source>
        <translation>Masukkan nama depan Anda.</translation>
    </message>
    <message id="Password must be at least 8 characters.">
        <source></source>
        <translation>Kata sandi minimal harus 8 karakter.</translation>
    </message>
    <message id="Please enter your password.">
        <source></source>
        <translation>Masukkan kata sandi Anda.</translation>
    </message>
    <message id="Email or password is incorrect.">
        <source></source>
        <translation>Email atau kata sandi salah.</translation>
    </message>
    <message id="Google sign-in didn't complete. Please try again.">
        <source></source>
        <translation>Masuk dengan Google tidak selesai. Silakan coba lagi.</translation>
    </message>
    <message id="Storage is unavailable — notes won’t be saved this session.">
        <source></source>
        <translation>Penyimpanan tidak tersedia — catatan tidak akan disimpan di sesi ini.</translation>
    </message>
    <message id="Your notes database was written by a newer version of Ombrin and was left as it is. Open it with that version — notes won’t be saved this session.">
        <source></source>
        <translation>Basis data catatan Anda ditulis oleh versi Ombrin yang lebih baru dan dibiarkan apa adanya. Buka dengan versi tersebut — catatan tidak akan disimpan di sesi ini.</translation>
    </message>
    <message id="Cannot play while recording. Stop the recording first.">
        <source></source>
        <translation>Tidak dapat memutar saat merekam. Hentikan rekaman terlebih dahulu.</translation>
    </message>
    <message id="Failed to prepare recorder.">
        <source></source>
        <translation>Tidak dapat menyiapkan perekam.</translation>
    </message>
    <message id="Microphone access is off. Allow it in your desktop's sound or privacy settings to use live mode.">
        <source></source>
        <translation>Akses mikrofon nonaktif. Izinkan di pengaturan suara atau privasi desktop Anda untuk memakai mode langsung.</translation>
    </message>
    <message id="The live transcription connection could not be opened.">
        <source></source>
        <translation>Koneksi transkripsi langsung tidak dapat dibuka.</translation>
    </message>
    <message id="The live transcription connection was closed.">
        <source></source>
        <translation>Koneksi transkripsi langsung ditutup.</translation>
    </message>
    <message id="You need to be signed in to use live mode.">
        <source></source>
        <translation>Anda harus masuk untuk memakai mode langsung.</translation>
    </message>
    <message id="The microphone could not be started.">
        <source></source>
        <translation>Mikrofon tidak dapat dimulai.</translation>
    </message>
    <message id="Live transcription error">
        <source></source>
        <translation>Kesalahan transkripsi langsung</translation>
    </message>
    <message id="The connection dropped and we couldn't recover the recording.">
        <source></source>
        <translation>Koneksi terputus dan kami tidak dapat memulihkan rekaman.</translation>
    </message>
    <message id="Microphone access is required. Please allow it in your desktop's sound or privacy settings.">
        <source></source>
        <translation>Akses mikrofon diperlukan. Izinkan di pengaturan suara atau privasi desktop Anda.</translation>
    </message>
    <message id="The microphone was disconnected. What was recorded so far is kept — save it now, or reconnect a microphone and resume.">
        <source></source>
        <translation>Mikrofon terputus. Yang sudah direkam tetap tersimpan — simpan sekarang, atau sambungkan mikrofon dan lanjutkan.</translation>
    </message>
    <message id="No microphone is available yet. Reconnect one to resume, or save what was recorded.">
        <source></source>
        <translation>Belum ada mikrofon yang tersedia. Sambungkan satu untuk melanjutkan, atau simpan yang sudah direkam.</translation>
    </message>
    <message id="No backend is configured.">
        <source></source>
        <translation>Tidak ada server yang dikonfigurasi.</translation>
    </message>
    <message id="Transcription failed.">
        <source></source>
        <translation>Transkripsi gagal.</translation>
    </message>
    <message id="The request timed out.">
        <source></source>
        <translation>Waktu permintaan habis.</translation>
    </message>
    <message id="The request was cancelled.">
        <source></source>
        <translation>Permintaan dibatalkan.</translation>
    </message>
    <message id="No transcript in your language for this video.">
        <source></source>
        <translation>Tidak ada transkrip dalam bahasa Anda untuk video ini.</translation>
    </message>
    <message id="Invalid server URL">
        <source></source>
        <translation>Alamat server tidak valid</translation>
    </message>
    <message id="Invalid server response">
        <source></source>
        <translation>Respons server tidak valid</translation>
    </message>
    <message id="Session expired. Please restart the app.">
        <source></source>
        <translation>Sesi berakhir. Silakan mulai ulang aplikasi.</translation>
    </message>
    <message id="Service temporarily unavailable. Please try again later.">
        <source></source>
        <translation>Layanan sedang tidak tersedia. Silakan coba lagi nanti.</translation>
    </message>
    <message id="The import took too long. Please try again.">
        <source></source>
        <translation>Impor terlalu lama. Silakan coba lagi.</translation>
    </message>
    <message id="The request could not be written: a number is not finite.">
        <source></source>
        <translation>Permintaan tidak dapat ditulis: ada angka yang tidak berhingga.</translation>
    </message>
    <message id="The server's reply is not a JSON object.">
        <source></source>
        <translation>Balasan server bukan objek JSON.</translation>
    </message>
    <message id="No audio input device is available.">
        <source></source>
        <translation>Tidak ada input audio yang tersedia.</translation>
    </message>
    <message id="The file could not be read as audio.">
        <source></source>
        <translation>File tidak dapat dibaca sebagai audio.</translation>
    </message>
    <message id="The file has no audio that can be played.">
        <source></source>
        <translation>File tidak berisi audio yang dapat diputar.</translation>
    </message>
    <message id="The file's audio cannot be decoded.">
        <source></source>
        <translation>Audio file tidak dapat didekode.</translation>
    </message>
    <message id="The audio file could not be read to its end.">
        <source></source>
        <translation>File audio tidak dapat dibaca sampai akhir.</translation>
    </message>
    <message id="No audio output is available.">
        <source></source>
        <translation>Tidak ada output audio yang tersedia.</translation>
    </message>
    <message id="The file does not exist.">
        <source></source>
        <translation>File tidak ada.</translation>
    </message>
    <message id="The file is not a readable audio file.">
        <source></source>
        <translation>File bukan file audio yang dapat dibaca.</translation>
    </message>
    <message id="The file holds no audio.">
        <source></source>
        <translation>File tidak berisi audio.</translation>
    </message>
    <message id="The file has no audio track.">
        <source></source>
        <translation>File tidak memiliki trek audio.</translation>
    </message>
    <message id="The audio track cannot be decoded.">
        <source></source>
        <translation>Trek audio tidak dapat didekode.</translation>
    </message>
    <message id="No decoder">
        <source></source>
        <translation>Tidak ada dekoder</translation>
    </message>
    <message id="Decoder set-up failed">
        <source></source>
        <translation>Gagal menyiapkan dekoder</translation>
    </message>
    <message id="The M4A writer could not be created">
        <source></source>
        <translation>File M4A tidak dapat dibuat</translation>
    </message>
    <message id="No AAC encoder">
        <source></source>
        <translation>Tidak ada enkoder AAC</translation>
    </message>
    <message id="Encoder set-up failed">
        <source></source>
        <translation>Gagal menyiapkan enkoder</translation>
    </message>
    <message id="The output file could not be written">
        <source></source>
        <translation>File keluaran tidak dapat ditulis</translation>
    </message>
    <message id="Out of memory">
        <source></source>
        <translation>Memori tidak cukup</translation>
    </message>
    <message id="Resampler set-up failed">
        <source></source>
        <translation>Gagal menyiapkan resampler</translation>
    </message>
    <message id="Resampling failed">
        <source></source>
        <translation>Resampling gagal</translation>
    </message>
    <message id="Encoding failed">
        <source></source>
        <translation>Enkode gagal</translation>
    </message>
    <message id="Decoding failed">
        <source></source>
        <translation>Dekode gagal</translation>
    </message>
    <message id="Reading the file failed">
        <source></source>
        <translation>Gagal membaca file</translation>
    </message>
    <message id="Google isn't configured.">
        <source></source>
        <translation>Google belum dikonfigurasi.</translation>
    </message>
    <message id="Sign-in was cancelled or failed.">
        <source></source>
        <translation>Proses masuk dibatalkan atau gagal.</translation>
    </message>
    <message id="Couldn't get calendar access.">
        <source></source>
        <translation>Tidak dapat mengakses kalender.</translation>
    </message>
    <message id="Please reconnect your calendar.">
        <source></source>
        <translation>Hubungkan ulang kalender Anda.</translation>
    </message>
    <message id="Couldn't load your calendar.">
        <source></source>
        <translation>Tidak dapat memuat kalender Anda.</translation>
    </message>
    <message id="No transcript came back for this recording.">
        <source></source>
        <translation>Tidak ada transkrip yang kembali untuk rekaman ini.</translation>
    </message>
    <message id="The live transcription ended before anything was heard.">
        <source></source>
        <translation>Transkripsi langsung berakhir sebelum ada suara yang terdengar.</translation>
    </message>
    <message id="Ombrin was closed before the meeting was transcribed.">
        <source></source>
        <translation>Ombrin ditutup sebelum rapat ditranskripsi.</translation>
    </message>
    <message id="Please check the link and try again.">
        <source></source>
        <translation>Periksa tautannya dan coba lagi.</translation>
    </message>
    <message id="Couldn't generate a summary. Please try again.">
        <source></source>
        <translation>Tidak dapat membuat ringkasan. Silakan coba lagi.</translation>
    </message>
    <message id="Couldn't generate a summary. Check your connection and try again.">
        <source></source>
        <translation>Tidak dapat membuat ringkasan. Periksa koneksi Anda dan coba lagi.</translation>
    </message>
    <message id="The summary came back empty. Please try again.">
        <source></source>
        <translation>Ringkasan kembali kosong. Silakan coba lagi.</translation>
    </message>
    <message id="This video has no audio track to transcribe.">
        <source></source>
        <translation>Video ini tidak memiliki trek audio untuk ditranskripsi.</translation>
    </message>
    <message id="Produced an empty audio file.">
        <source></source>
        <translation>File audio yang dihasilkan kosong.</translation>
    </message>
    <message id="Export failed.">
        <source></source>
        <translation>Ekspor gagal.</translation>
    </message>
    <message id="Transcription failed: an unknown error occurred.">
        <source></source>
        <translation>Transkripsi gagal: terjadi kesalahan yang tidak diketahui.</translation>
    </message>
    <message id="This import took too long. Click to try again.">
        <source></source>
        <translation>Impor ini terlalu lama. Klik untuk mencoba lagi.</translation>
    </message>
    <message id="Podcast transcription failed.">
        <source></source>
        <translation>Transkripsi podcast gagal.</translation>
    </message>
    <message id="The audio file for this recording is missing, so it can't be transcribed again.">
        <source></source>
        <translation>File audio rekaman ini tidak ada, jadi tidak dapat ditranskripsi lagi.</translation>
    </message>
    <message id="Processing stopped when Ombrin closed. Click Try Again to transcribe it.">
        <source></source>
        <translation>Pemrosesan berhenti saat Ombrin ditutup. Klik Coba Lagi untuk mentranskripsinya.</translation>
    </message>
    <message id="This recording was cut short when Ombrin closed. Click Try Again to transcribe it.">
        <source></source>
        <translation>Rekaman ini terpotong saat Ombrin ditutup. Klik Coba Lagi untuk mentranskripsinya.</translation>
    </message>
    <message id="The audio output could not be opened.">
        <source></source>
        <translation>Output audio tidak dapat dibuka.</translation>
    </message>
    <message id="The connection closed before the server replied.">
        <source></source>
        <translation>Koneksi tertutup sebelum server membalas.</translation>
    </message>
    <message id="The audio libraries do not match this program.">
        <source></source>
        <translation>Pustaka audio tidak cocok dengan program ini.</translation>
    </message>
    <message id="The keyring is locked">
        <source></source>
        <translation>Keyring terkunci</translation>
    </message>
    <message id="Transcription failed: %1">
        <source></source>
        <translation>Transkripsi gagal: %1</translation>
    </message>
    <message id="Server error (%1): %2">
        <source></source>
        <translation>Kesalahan server (%1): %2</translation>
    </message>
    <message id="Failed to start recording: %1">
        <source></source>
        <translation>Tidak dapat memulai rekaman: %1</translation>
    </message>
    <message id="The audio file could not be opened. %1">
        <source></source>
        <translation>File audio tidak dapat dibuka. %1</translation>
    </message>
    <message id="Couldn't extract audio from the video. %1">
        <source></source>
        <translation>Tidak dapat mengambil audio dari video. %1</translation>
    </message>
    <message id="Couldn’t export Word file. %1">
        <source></source>
        <translation>Tidak dapat mengekspor file Word. %1</translation>
    </message>
    <message id="Your recording was %1 — the limit is %2.">
        <source></source>
        <translation>Rekaman Anda berdurasi %1 — batasnya %2.</translation>
    </message>
    <message id="The extracted audio is too large (%1 MB). The limit is 25 MB — try a shorter clip.">
        <source></source>
        <translation>Audio yang diambil terlalu besar (%1 MB). Batasnya 25 MB — coba klip yang lebih pendek.</translation>
    </message>
    <message id="The file “%1” couldn’t be opened because there is no such file.">
        <source></source>
        <translation>File “%1” tidak dapat dibuka karena file tersebut tidak ada.</translation>
    </message>
    <message id="“%1” couldn’t be copied because an item with the same name already exists.">
        <source></source>
        <translation>“%1” tidak dapat disalin karena sudah ada item dengan nama yang sama.</translation>
    </message>
    <message id="“%1” couldn’t be copied: %2">
        <source></source>
        <translation>“%1” tidak dapat disalin: %2</translation>
    </message>
    <message id="The file “%1” couldn’t be opened: %2">
        <source></source>
        <translation>File “%1” tidak dapat dibuka: %2</translation>
    </message>
    <message id="The file “%1” couldn’t be read: %2">
        <source></source>
        <translation>File “%1” tidak dapat dibaca: %2</translation>
    </message>
    <message id="Could not write %1">
        <source></source>
        <translation>Tidak dapat menulis %1</translation>
    </message>
    <message id="The rewritten file could not replace the original (%1).">
        <source></source>
        <translation>File yang ditulis ulang tidak dapat menggantikan file asli (%1).</translation>
    </message>
    <message id="The audio libraries could not be loaded: %1">
        <source></source>
        <translation>Pustaka audio tidak dapat dimuat: %1</translation>
    </message>
    <message id="The audio output stopped (error %1).">
        <source></source>
        <translation>Output audio berhenti (kesalahan %1).</translation>
    </message>
    <message id="The audio input could not be opened (error %1).">
        <source></source>
        <translation>Input audio tidak dapat dibuka (kesalahan %1).</translation>
    </message>
    <message id="The file could not be opened as media (%1).">
        <source></source>
        <translation>File tidak dapat dibuka sebagai media (%1).</translation>
    </message>
    <message id="The file could not be read as media (%1).">
        <source></source>
        <translation>File tidak dapat dibaca sebagai media (%1).</translation>
    </message>
    <message id="The audio's sample rate (%1 Hz) is not one audio uses.">
        <source></source>
        <translation>Laju sampel audio (%1 Hz) tidak dapat dipakai.</translation>
    </message>
    <message id="The server's reply is not valid JSON (%1).">
        <source></source>
        <translation>Balasan server bukan JSON yang valid (%1).</translation>
    </message>
    <message id="The microphone did not respond.">
        <source></source>
        <translation>Mikrofon tidak merespons.</translation>
    </message>
    <message id="Couldn't open the web browser.">
        <source></source>
        <translation>Tidak dapat membuka browser web.</translation>
    </message>
    <message id="Couldn’t send your feedback. Please check your connection and try again.">
        <source></source>
        <translation>Tidak dapat mengirim masukan Anda. Periksa koneksi Anda dan coba lagi.</translation>
    </message>
    <message id="Couldn't send your report. Please check your connection and try again.">
        <source></source>
        <translation>Tidak dapat mengirim laporan Anda. Periksa koneksi Anda dan coba lagi.</translation>
    </message>
    <message id="Unknown error">
        <source></source>
        <translation>Kesalahan tidak diketahui</translation>
    </message>
    <message id="Your data has been deleted from our servers, but the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>Data Anda sudah dihapus dari server kami, tetapi catatan di perangkat ini tidak dapat dihapus. Catatan itu masih ada di sini. Silakan coba lagi.</translation>
    </message>
    <message id="Our servers did not accept this device's session, so the deletion there could not be confirmed, and the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>Server kami tidak menerima sesi perangkat ini, jadi penghapusan di sana tidak dapat dikonfirmasi, dan catatan di perangkat ini tidak dapat dihapus. Catatan itu masih ada di sini. Silakan coba lagi.</translation>
    </message>
    <message id="This device had no session with our servers, so nothing could be deleted there, and the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>Perangkat ini tidak memiliki sesi di server kami, jadi tidak ada yang dapat dihapus di sana, dan catatan di perangkat ini tidak dapat dihapus. Catatan itu masih ada di sini. Silakan coba lagi.</translation>
    </message>
    <message id="Could not delete your data. Please check your internet connection and try again.&#xA;&#xA;(%1)">
        <source></source>
        <translation>Data Anda tidak dapat dihapus. Periksa koneksi internet Anda dan coba lagi.

(%1)</translation>
    </message>
    <message id="Not synced yet">
        <source></source>
        <translation>Belum disinkronkan</translation>
    </message>
    <message id="Synced %1">
        <source></source>
        <translation>Disinkronkan %1</translation>
    </message>
    <message id="Couldn’t create the text file.">
        <source></source>
        <translation>Tidak dapat membuat file teks.</translation>
    </message>
    <message id="Couldn’t create the PDF.">
        <source></source>
        <translation>Tidak dapat membuat PDF.</translation>
    </message>
    <message id="%1 remaining (30 min limit)">
        <source></source>
        <translation>Sisa %1 (batas 30 menit)</translation>
    </message>
    <message id="This file has no audio to transcribe. It may be empty or not an audio file.">
        <source></source>
        <translation>File ini tidak berisi audio untuk ditranskripsi. Mungkin file ini kosong atau bukan file audio.</translation>
    </message>
    <message id="No audio is coming from the microphone. What was recorded so far is kept — save it now, or wait for the microphone to respond.">
        <source></source>
        <translation>Tidak ada audio dari mikrofon. Yang sudah direkam tetap tersimpan — simpan sekarang, atau tunggu hingga mikrofon merespons.</translation>
    </message>
    <message id="NO AUDIO">
        <source></source>
        <translation>TIDAK ADA AUDIO</translation>
    </message>
    <message id="End the recording?">
        <source></source>
        <translation>Akhiri rekaman?</translation>
    </message>
    <message id="Closing Ombrin ends the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Menutup Ombrin akan mengakhiri rekaman yang sedang berlangsung. Simpan yang sudah direkam, atau buang?</translation>
    </message>
    <message id="Small Size">
        <source></source>
        <translation>Ukuran Kecil</translation>
    </message>
    <message id="Medium Size">
        <source></source>
        <translation>Ukuran Sedang</translation>
    </message>
    <message id="Remove Widget">
        <source></source>
        <translation>Hapus Widget</translation>
    </message>
    <message id="Close Now">
        <source></source>
        <translation>Tutup Sekarang</translation>
    </message>
    <message id="Ombrin will close when the meeting is saved and the recording is transcribed.">
        <source></source>
        <translation>Ombrin akan ditutup setelah rapat disimpan dan rekaman ditranskripsi.</translation>
    </message>
    <message id="Ombrin will close when the meeting is saved.">
        <source></source>
        <translation>Ombrin akan ditutup setelah rapat disimpan.</translation>
    </message>
    <message id="Ombrin will close when the recording is transcribed.">
        <source></source>
        <translation>Ombrin akan ditutup setelah rekaman ditranskripsi.</translation>
    </message>
    <message id="End the meeting and the recording?">
        <source></source>
        <translation>Akhiri rapat dan rekaman?</translation>
    </message>
    <message id="Closing Ombrin ends the meeting and the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Menutup Ombrin akan mengakhiri rapat dan rekaman yang sedang berlangsung. Simpan yang sudah direkam, atau buang?</translation>
    </message>
    <message id="Leaving this screen ends the meeting in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Meninggalkan layar ini akan mengakhiri rapat yang sedang berlangsung. Simpan yang sudah direkam, atau buang?</translation>
    </message>
    <message id="Leaving this screen ends the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Meninggalkan layar ini akan mengakhiri rekaman yang sedang berlangsung. Simpan yang sudah direkam, atau buang?</translation>
    </message>
    <message id="Your notes database couldn’t be opened and was reset. The old database was kept beside it as “%1”.">
        <source></source>
        <translation>Basis data catatan Anda tidak dapat dibuka dan telah diatur ulang. Basis data lama disimpan di sebelahnya sebagai “%1”.</translation>
    </message>
    <message id="Aprox &lt; 1 min">
        <source></source>
        <translation>Sekitar &lt; 1 mnt</translation>
    </message>
    <message id="Enjoy Summary">
        <source></source>
        <translation>Lihat ringkasan</translation>
    </message>
    <message id="a few minutes">
        <source></source>
        <translation>beberapa menit</translation>
    </message>
    <message id="View Note">
        <source></source>
        <translation>Lihat catatan</translation>
    </message>
    <message id="Uploading...">
        <source></source>
        <translation>Mengunggah…</translation>
    </message>
    <message id="Transcribing">
        <source></source>
        <translation>Mentranskripsi</translation>
    </message>
    <message id="Identifying Speakers">
        <source></source>
        <translation>Mengenali pembicara</translation>
    </message>
    <message id="Choosing best template">
        <source></source>
        <translation>Memilih templat terbaik</translation>
    </message>
    <message id="Summarizing">
        <source></source>
        <translation>Meringkas</translation>
    </message>
    <message id="Finishing Up...">
        <source></source>
        <translation>Menyelesaikan…</translation>
    </message>
    <message id="Speaker">
        <source></source>
        <translation>Pembicara</translation>
    </message>
    <message id="Speaker %1">
        <source></source>
        <translation>Pembicara %1</translation>
    </message>
    <message id="The server refused the connection.">
        <source></source>
        <translation>Server menolak koneksi.</translation>
    </message>
    <message id="A secure connection to the server could not be made.">
        <source></source>
        <translation>Tidak dapat membuat koneksi aman ke server.</translation>
    </message>
    <message id="The internet connection appears to be offline.">
        <source></source>
        <translation>Koneksi internet tampaknya terputus.</translation>
    </message>
    <message id="The server “%1” could not be found. Check your internet connection.">
        <source></source>
        <translation>Server “%1” tidak ditemukan. Periksa koneksi internet Anda.</translation>
    </message>
    <message id="Preparing audio…">
        <source></source>
        <translation>Menyiapkan audio…</translation>
    </message>
    <message id="Nothing was recorded: no sound came from the microphone. Check that it is connected, switched on and not muted, then try again.">
        <source></source>
        <translation>Tidak ada yang terekam: tidak ada suara dari mikrofon. Pastikan mikrofon tersambung, menyala, dan tidak dibisukan, lalu coba lagi.</translation>
    </message>
    <message id="No microphone was found. Connect a microphone, or choose one as the input device in your desktop's sound settings, then try again.">
        <source></source>
        <translation>Mikrofon tidak ditemukan. Sambungkan mikrofon, atau pilih salah satu sebagai perangkat masukan di pengaturan suara desktop Anda, lalu coba lagi.</translation>
    </message>
    <message id="Nothing was saved: the disk took none of the recording (it may be full). Free some space, then try again.">
        <source></source>
        <translation>Tidak ada yang tersimpan: disk tidak menerima rekaman sama sekali (mungkin penuh). Kosongkan sebagian ruang, lalu coba lagi.</translation>
    </message>
    <message id="The disk stopped taking the recording (it may be full). What was saved until then is kept — save it now.">
        <source></source>
        <translation>Disk berhenti menerima rekaman (mungkin penuh). Yang tersimpan sampai saat itu tetap ada — simpan sekarang.</translation>
    </message>
    <message id="DISK ERROR">
        <source></source>
        <translation>KESALAHAN DISK</translation>
    </message>
    <message id="The disk did not take a new recording (it may be full or read-only).">
        <source></source>
        <translation>Disk tidak menerima rekaman baru (mungkin penuh atau hanya-baca).</translation>
    </message>
    <message id="Folder Name">
        <source></source>
        <translation>Nama Folder</translation>
    </message>
    <message id="NOT RECORDING">
        <source></source>
        <translation>TIDAK MEREKAM</translation>
    </message>
    <message id="The audio of this recording was lost: it had not reached the disk when Ombrin closed.">
        <source></source>
        <translation>Audio rekaman ini hilang: audionya belum sampai ke disk saat Ombrin ditutup.</translation>
    </message>
    <message id="The conversion was stopped.">
        <source></source>
        <translation>Konversi dihentikan.</translation>
    </message>
    <message id="The disk took none of the meeting's audio (it may be full), and nothing more is recorded. Done saves the transcript so far, without audio.">
        <source></source>
        <translation>Disk tidak menerima audio rapat sama sekali (mungkin penuh), dan tidak ada lagi yang direkam. “Selesai” menyimpan transkrip sejauh ini, tanpa audio.</translation>
    </message>
    <message id="Transcription failed — the audio was lost">
        <source></source>
        <translation>Transkripsi gagal — audionya hilang</translation>
    </message>
    <message id="Your recording is still being written to the disk. Keep Ombrin open until it is saved; transcription starts then.">
        <source></source>
        <translation>Rekaman Anda masih ditulis ke disk. Biarkan Ombrin tetap terbuka sampai rekaman tersimpan; transkripsi dimulai setelah itu.</translation>
    </message>
    <message id="Ombrin is still finishing a recording on the disk. It will start as soon as the disk answers.">
        <source></source>
        <translation>Ombrin masih menyelesaikan penulisan rekaman ke disk. Ombrin akan terbuka begitu disk merespons.</translation>
    </message>
    <message id="Ombrin is already open but does not answer yet. It will come forward as soon as it does.">
        <source></source>
        <translation>Ombrin sudah terbuka tetapi belum merespons. Ombrin akan tampil begitu merespons.</translation>
    </message>
    <message id="Ombrin is still finishing a recording on the disk and could not start. Try again once the disk answers.">
        <source></source>
        <translation>Ombrin masih menyelesaikan penulisan rekaman ke disk dan tidak dapat dibuka. Coba lagi setelah disk merespons.</translation>
    </message>
    <message id="Ombrin is already open but did not answer. Try again in a moment.">
        <source></source>
        <translation>Ombrin sudah terbuka tetapi tidak merespons. Coba lagi sebentar lagi.</translation>
    </message>
    <message id="The copy was stopped.">
        <source></source>
        <translation>Penyalinan dihentikan.</translation>
    </message>
    <message id="Ombrin will close when the recording is saved.">
        <source></source>
        <translation>Ombrin akan ditutup setelah rekaman tersimpan.</translation>
    </message>
    <message id="The file “%1” changed while it was being sent.">
        <source></source>
        <translation>File “%1” berubah saat sedang dikirim.</translation>
    </message>
    <message id="Still being written to the disk…">
        <source></source>
        <translation>Masih ditulis ke disk…</translation>
    </message>
    <message id="Ombrin is still closing. It will start as soon as it has closed.">
        <source></source>
        <translation>Ombrin masih dalam proses ditutup. Ombrin akan terbuka begitu selesai ditutup.</translation>
    </message>
    <message id="Ombrin is still closing and could not start. Try again in a moment.">
        <source></source>
        <translation>Ombrin masih dalam proses ditutup sehingga tidak dapat dibuka. Coba lagi sebentar lagi.</translation>
    </message>
    <message id="The audio after a damaged part of the file could not be read">
        <source></source>
        <translation>Audio setelah bagian file yang rusak tidak dapat dibaca</translation>
    </message>
    <message id="The file holds data that may be audio, but none of it could be read.">
        <source></source>
        <translation>File berisi data yang mungkin berupa audio, tetapi tidak ada yang dapat dibaca.</translation>
    </message>
</context>
</TS>
