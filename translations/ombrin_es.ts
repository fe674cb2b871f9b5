<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="Ombrin">
        <source></source>
        <translation>Ombrin</translation>
    </message>
    <message id="Anything with a voice becomes a note.">
        <source></source>
        <translation>Todo lo que tiene voz se convierte en una nota.</translation>
    </message>
    <message id="Continue with email">
        <source></source>
        <translation>Continuar con correo electrónico</translation>
    </message>
    <message id="Continue as guest">
        <source></source>
        <translation>Continuar como invitado</translation>
    </message>
    <message id="Privacy Policy">
        <source></source>
        <translation>Política de privacidad</translation>
    </message>
    <message id="Change">
        <source></source>
        <translation>Cambiar</translation>
    </message>
    <message id="What's your email?">
        <source></source>
        <translation>¿Cuál es tu correo electrónico?</translation>
    </message>
    <message id="We'll check if you already have an account or help you create one.">
        <source></source>
        <translation>Comprobaremos si ya tienes una cuenta o te ayudaremos a crear una.</translation>
    </message>
    <message id="Email address">
        <source></source>
        <translation>Correo electrónico</translation>
    </message>
    <message id="Enter your email">
        <source></source>
        <translation>Introduce tu correo electrónico</translation>
    </message>
    <message id="Welcome — let's set&#xA;up your account">
        <source></source>
        <translation>Bienvenido: vamos a configurar
tu cuenta</translation>
    </message>
    <message id="First name">
        <source></source>
        <translation>Nombre</translation>
    </message>
    <message id="Enter your first name">
        <source></source>
        <translation>Introduce tu nombre</translation>
    </message>
    <message id="Password">
        <source></source>
        <translation>Contraseña</translation>
    </message>
    <message id="We'll email you a 6-digit code to confirm this address.">
        <source></source>
        <translation>Te enviaremos un código de 6 dígitos para confirmar esta dirección.</translation>
    </message>
    <message id="Confirm your email">
        <source></source>
        <translation>Confirma tu correo electrónico</translation>
    </message>
    <message id="Your 6-digit code">
        <source></source>
        <translation>Tu código de 6 dígitos</translation>
    </message>
    <message id="Send a new code">
        <source></source>
        <translation>Enviar un código nuevo</translation>
    </message>
    <message id="Your Ombrin account is ready.">
        <source></source>
        <translation>Tu cuenta de Ombrin está lista.</translation>
    </message>
    <message id="You can manage your account anytime in Settings.">
        <source></source>
        <translation>Puedes gestionar tu cuenta en cualquier momento en Ajustes.</translation>
    </message>
    <message id="Welcome back, %1">
        <source></source>
        <translation>Hola de nuevo, %1</translation>
    </message>
    <message id="Welcome back">
        <source></source>
        <translation>Hola de nuevo</translation>
    </message>
    <message id="You're all set, %1">
        <source></source>
        <translation>Todo listo, %1</translation>
    </message>
    <message id="Continue with Google">
        <source></source>
        <translation>Continuar con Google</translation>
    </message>
    <message id="Continue conversation">
        <source></source>
        <translation>Continuar la conversación</translation>
    </message>
    <message id="Send">
        <source></source>
        <translation>Enviar</translation>
    </message>
    <message id="New tool">
        <source></source>
        <translation>Nueva herramienta</translation>
    </message>
    <message id="AI Tools">
        <source></source>
        <translation>Herramientas de IA</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Cerrar</translation>
    </message>
    <message id="Clear conversation">
        <source></source>
        <translation>Borrar conversación</translation>
    </message>
    <message id="Ask anything about this transcript…">
        <source></source>
        <translation>Pregunta lo que quieras sobre esta transcripción…</translation>
    </message>
    <message id="Star the actions you use most and they'll show up here.">
        <source></source>
        <translation>Marca con una estrella las acciones que más usas y aparecerán aquí.</translation>
    </message>
    <message id="More languages…">
        <source></source>
        <translation>Más idiomas…</translation>
    </message>
    <message id="Create your own AI tool">
        <source></source>
        <translation>Crea tu propia herramienta de IA</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>Editar</translation>
    </message>
    <message id="Remove from Favorites">
        <source></source>
        <translation>Quitar de Favoritos</translation>
    </message>
    <message id="Add to Favorites">
        <source></source>
        <translation>Añadir a Favoritos</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>Eliminar</translation>
    </message>
    <message id="Delete “%1”?">
        <source></source>
        <translation>¿Eliminar «%1»?</translation>
    </message>
    <message id="This can't be undone.">
        <source></source>
        <translation>Esta acción no se puede deshacer.</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>Cancelar</translation>
    </message>
    <message id="Clear this conversation?">
        <source></source>
        <translation>¿Borrar esta conversación?</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>Borrar</translation>
    </message>
    <message id="More options">
        <source></source>
        <translation>Más opciones</translation>
    </message>
    <message id="Templates">
        <source></source>
        <translation>Plantillas</translation>
    </message>
    <message id="Tell the AI exactly what to do with the transcript…">
        <source></source>
        <translation>Dile a la IA exactamente qué hacer con la transcripción…</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Guardar</translation>
    </message>
    <message id="Edit AI Tool">
        <source></source>
        <translation>Editar herramienta de IA</translation>
    </message>
    <message id="New AI Tool">
        <source></source>
        <translation>Nueva herramienta de IA</translation>
    </message>
    <message id="View Privacy Policy">
        <source></source>
        <translation>Ver la política de privacidad</translation>
    </message>
    <message id="I Understand">
        <source></source>
        <translation>Entendido</translation>
    </message>
    <message id="How Ombrin Handles Your Audio">
        <source></source>
        <translation>Cómo trata Ombrin tu audio</translation>
    </message>
    <message id="To transcribe your voice and power AI features, Ombrin sends your audio recordings and transcripts to OpenAI for processing. Ombrin never sends your name, email, or account details along with your audio — and creating an account is optional. OpenAI does not use this data to train its models and deletes it within 30 days. Your notes are stored on your device, and you can delete all your data anytime in Settings.">
        <source></source>
        <translation>Para transcribir tu voz y hacer funcionar las funciones de IA, Ombrin envía tus grabaciones de audio y transcripciones a OpenAI para su procesamiento. Ombrin nunca envía tu nombre, tu correo electrónico ni los datos de tu cuenta junto con tu audio, y crear una cuenta es opcional. OpenAI no usa estos datos para entrenar sus modelos y los elimina en un plazo de 30 días. Tus notas se guardan en tu dispositivo y puedes eliminar todos tus datos en cualquier momento en Ajustes.</translation>
    </message>
    <message id="Select a note">
        <source></source>
        <translation>Selecciona una nota</translation>
    </message>
    <message id="Choose a note from the list, or record something new.">
        <source></source>
        <translation>Elige una nota de la lista o graba algo nuevo.</translation>
    </message>
    <message id="Storage Problem">
        <source></source>
        <translation>Problema de almacenamiento</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>Aceptar</translation>
    </message>
    <message id="How's Ombrin working for you?">
        <source></source>
        <translation>¿Qué tal te funciona Ombrin?</translation>
    </message>
    <message id="Loving it">
        <source></source>
        <translation>Me encanta</translation>
    </message>
    <message id="Could be better">
        <source></source>
        <translation>Podría mejorar</translation>
    </message>
    <message id="Record">
        <source></source>
        <translation>Grabar</translation>
    </message>
    <message id="Quick voice note">
        <source></source>
        <translation>Nota de voz rápida</translation>
    </message>
    <message id="Live meeting">
        <source></source>
        <translation>Reunión en directo</translation>
    </message>
    <message id="Real-time transcript with speakers">
        <source></source>
        <translation>Transcripción en vivo por hablante</translation>
    </message>
    <message id="Import">
        <source></source>
        <translation>Importar</translation>
    </message>
    <message id="Audio, video, podcasts &amp; links">
        <source></source>
        <translation>Audio, vídeo, pódcasts y enlaces</translation>
    </message>
    <message id="Home">
        <source></source>
        <translation>Inicio</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>Ajustes</translation>
    </message>
    <message id="Answer length">
        <source></source>
        <translation>Longitud de la respuesta</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Copiar</translation>
    </message>
    <message id="Share">
        <source></source>
        <translation>Compartir</translation>
    </message>
    <message id="Conversation">
        <source></source>
        <translation>Conversación</translation>
    </message>
    <message id="Thinking...">
        <source></source>
        <translation>Pensando...</translation>
    </message>
    <message id="How can I help you?">
        <source></source>
        <translation>¿En qué puedo ayudarte?</translation>
    </message>
    <message id="Error">
        <source></source>
        <translation>Error</translation>
    </message>
    <message id="Something went wrong">
        <source></source>
        <translation>Algo ha ido mal</translation>
    </message>
    <message id="Clear conversation?">
        <source></source>
        <translation>¿Borrar la conversación?</translation>
    </message>
    <message id="This cannot be undone.">
        <source></source>
        <translation>Esta acción no se puede deshacer.</translation>
    </message>
    <message id="Translate To">
        <source></source>
        <translation>Traducir a</translation>
    </message>
    <message id="Auto-Detect Language">
        <source></source>
        <translation>Detectar idioma automáticamente</translation>
    </message>
    <message id="Preferred">
        <source></source>
        <translation>Preferidos</translation>
    </message>
    <message id="All Languages">
        <source></source>
        <translation>Todos los idiomas</translation>
    </message>
    <message id="Add to Ombrin">
        <source></source>
        <translation>Añadir a Ombrin</translation>
    </message>
    <message id="Coming soon">
        <source></source>
        <translation>Próximamente</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>Hoy</translation>
    </message>
    <message id="Yesterday">
        <source></source>
        <translation>Ayer</translation>
    </message>
    <message id="All">
        <source></source>
        <translation>Todas</translation>
    </message>
    <message id="Edit Folder">
        <source></source>
        <translation>Editar carpeta</translation>
    </message>
    <message id="Delete Folder">
        <source></source>
        <translation>Eliminar carpeta</translation>
    </message>
    <message id="e.g. Work Meetings">
        <source></source>
        <translation>p. ej., Reuniones de trabajo</translation>
    </message>
    <message id="This video has no captions in your language. Choose one:">
        <source></source>
        <translation>Este vídeo no tiene subtítulos en tu idioma. Elige uno:</translation>
    </message>
    <message id="This video doesn't have captions we can use. Try another video.">
        <source></source>
        <translation>Este vídeo no tiene subtítulos que podamos usar. Prueba con otro vídeo.</translation>
    </message>
    <message id="Ombrin is busy right now. Please try again in a moment.">
        <source></source>
        <translation>Ombrin está ocupado en este momento. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message id="This is taking longer than expected. Check your connection and try again.">
        <source></source>
        <translation>Esto está tardando más de lo previsto. Comprueba tu conexión y vuelve a intentarlo.</translation>
    </message>
    <message id="Couldn't reach Ombrin. Check your connection and try again.">
        <source></source>
        <translation>No se ha podido conectar con Ombrin. Comprueba tu conexión y vuelve a intentarlo.</translation>
    </message>
    <message id="Move to Folder">
        <source></source>
        <translation>Mover a carpeta</translation>
    </message>
    <message id="All Notes">
        <source></source>
        <translation>Todas las notas</translation>
    </message>
    <message id="New Folder">
        <source></source>
        <translation>Nueva carpeta</translation>
    </message>
    <message id="%1 · %2">
        <source></source>
        <translation>%1 · %2</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>Atrás</translation>
    </message>
    <message id="Transcribing…">
        <source></source>
        <translation>Transcribiendo…</translation>
    </message>
    <message id="Transcribing… about a minute">
        <source></source>
        <translation>Transcribiendo… alrededor de un minuto</translation>
    </message>
    <message id="Transcribing… a few minutes">
        <source></source>
        <translation>Transcribiendo… unos minutos</translation>
    </message>
    <message id="Transcribing… this may take several minutes">
        <source></source>
        <translation>Transcribiendo… puede tardar varios minutos</translation>
    </message>
    <message id="· Taking longer than usual…">
        <source></source>
        <translation>· Está tardando más de lo habitual…</translation>
    </message>
    <message id="· %1">
        <source></source>
        <translation>· %1</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>Notas</translation>
    </message>
    <message id="Search notes &amp; transcripts">
        <source></source>
        <translation>Buscar en notas y transcripciones</translation>
    </message>
    <message id="No recordings in this folder">
        <source></source>
        <translation>No hay grabaciones en esta carpeta</translation>
    </message>
    <message id="Move recordings here, or record a new one.">
        <source></source>
        <translation>Mueve grabaciones aquí o graba una nueva.</translation>
    </message>
    <message id="No recordings yet">
        <source></source>
        <translation>Aún no hay grabaciones</translation>
    </message>
    <message id="Movies">
        <source></source>
        <translation>Vídeos</translation>
    </message>
    <message id="Audio">
        <source></source>
        <translation>Audio</translation>
    </message>
    <message id="Upload video">
        <source></source>
        <translation>Subir vídeo</translation>
    </message>
    <message id="Upload audio">
        <source></source>
        <translation>Subir audio</translation>
    </message>
    <message id="An unknown error occurred">
        <source></source>
        <translation>Se ha producido un error desconocido</translation>
    </message>
    <message id="Rename Note">
        <source></source>
        <translation>Cambiar nombre de la nota</translation>
    </message>
    <message id="Enter a new name for this note">
        <source></source>
        <translation>Introduce un nombre nuevo para esta nota</translation>
    </message>
    <message id="Note title">
        <source></source>
        <translation>Título de la nota</translation>
    </message>
    <message id="Delete Folder?">
        <source></source>
        <translation>¿Eliminar la carpeta?</translation>
    </message>
    <message id="Notes in this folder will be moved to All Notes.">
        <source></source>
        <translation>Las notas de esta carpeta se moverán a Todas las notas.</translation>
    </message>
    <message id="Rename">
        <source></source>
        <translation>Cambiar nombre</translation>
    </message>
    <message id="Share as">
        <source></source>
        <translation>Compartir como</translation>
    </message>
    <message id="Copy Transcript">
        <source></source>
        <translation>Copiar transcripción</translation>
    </message>
    <message id="Reconnecting…">
        <source></source>
        <translation>Reconectando…</translation>
    </message>
    <message id="The connection dropped, so we're saving your meeting from the recording. Hang tight — nothing is lost.">
        <source></source>
        <translation>Se ha perdido la conexión, así que estamos guardando tu reunión a partir de la grabación. Espera un momento: no se pierde nada.</translation>
    </message>
    <message id="Discard">
        <source></source>
        <translation>Descartar</translation>
    </message>
    <message id="Stop and save">
        <source></source>
        <translation>Detener y guardar</translation>
    </message>
    <message id="Listening…">
        <source></source>
        <translation>Escuchando…</translation>
    </message>
    <message id="Start talking — the transcript will appear here, with each speaker labeled.">
        <source></source>
        <translation>Empieza a hablar: la transcripción aparecerá aquí, con cada hablante identificado.</translation>
    </message>
    <message id="Couldn't start live transcription">
        <source></source>
        <translation>No se ha podido iniciar la transcripción en directo</translation>
    </message>
    <message id="Rename speaker">
        <source></source>
        <translation>Cambiar nombre del hablante</translation>
    </message>
    <message id="Name (e.g. Maya)">
        <source></source>
        <translation>Nombre (p. ej., Maya)</translation>
    </message>
    <message id="This name is used everywhere in this note.">
        <source></source>
        <translation>Este nombre se usa en toda la nota.</translation>
    </message>
    <message id="Meeting">
        <source></source>
        <translation>Reunión</translation>
    </message>
    <message id="Couldn't join the meeting">
        <source></source>
        <translation>No se ha podido unir a la reunión</translation>
    </message>
    <message id="The transcript appears here once people start talking. Ombrin is visible in the participant list as “Ombrin Notetaker.”">
        <source></source>
        <translation>La transcripción aparecerá aquí cuando la gente empiece a hablar. Ombrin aparece en la lista de participantes como «Ombrin Notetaker».</translation>
    </message>
    <message id="Join">
        <source></source>
        <translation>Unirse</translation>
    </message>
    <message id="Connect Google Calendar">
        <source></source>
        <translation>Conectar Google Calendar</translation>
    </message>
    <message id="Join a meeting">
        <source></source>
        <translation>Unirse a una reunión</translation>
    </message>
    <message id="FROM YOUR CALENDAR">
        <source></source>
        <translation>DE TU CALENDARIO</translation>
    </message>
    <message id="Loading your meetings…">
        <source></source>
        <translation>Cargando tus reuniones…</translation>
    </message>
    <message id="No upcoming meetings with a video link in the next 7 days.">
        <source></source>
        <translation>No hay reuniones con enlace de vídeo en los próximos 7 días.</translation>
    </message>
    <message id="Disconnect calendar">
        <source></source>
        <translation>Desconectar calendario</translation>
    </message>
    <message id="OR PASTE A LINK">
        <source></source>
        <translation>O PEGA UN ENLACE</translation>
    </message>
    <message id="Join meeting">
        <source></source>
        <translation>Unirse a la reunión</translation>
    </message>
    <message id="Ombrin joins as “Ombrin Notetaker” — everyone in the meeting can see it's there.">
        <source></source>
        <translation>Ombrin se une como «Ombrin Notetaker»: todos los participantes pueden ver que está ahí.</translation>
    </message>
    <message id="Automatic">
        <source></source>
        <translation>Automático</translation>
    </message>
    <message id="Detect any language (recommended)">
        <source></source>
        <translation>Detectar cualquier idioma (recomendado)</translation>
    </message>
    <message id="Meeting languages">
        <source></source>
        <translation>Idiomas de la reunión</translation>
    </message>
    <message id="Ombrin detects any language automatically — you don't need to know them in advance. Only if similar languages get mixed up (like Japanese and Chinese) does picking the ones you expect help keep them apart.">
        <source></source>
        <translation>Ombrin detecta cualquier idioma automáticamente; no necesitas saberlos de antemano. Solo si se confunden idiomas parecidos (como el japonés y el chino) conviene elegir los que esperas para distinguirlos.</translation>
    </message>
    <message id="OR PICK SPECIFIC LANGUAGES">
        <source></source>
        <translation>O ELIGE IDIOMAS CONCRETOS</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>Pausa</translation>
    </message>
    <message id="Play">
        <source></source>
        <translation>Reproducir</translation>
    </message>
    <message id="Skip forward 15 seconds">
        <source></source>
        <translation>Avanzar 15 segundos</translation>
    </message>
    <message id="Skip back 15 seconds">
        <source></source>
        <translation>Retroceder 15 segundos</translation>
    </message>
    <message id="Regenerating…">
        <source></source>
        <translation>Regenerando…</translation>
    </message>
    <message id="Generating summary…">
        <source></source>
        <translation>Generando resumen…</translation>
    </message>
    <message id="Playback speed">
        <source></source>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message id="Share or export">
        <source></source>
        <translation>Compartir o exportar</translation>
    </message>
    <message id="Actions">
        <source></source>
        <translation>Acciones</translation>
    </message>
    <message id="Copy Summary">
        <source></source>
        <translation>Copiar resumen</translation>
    </message>
    <message id="Copy Translation">
        <source></source>
        <translation>Copiar traducción</translation>
    </message>
    <message id="Delete Note">
        <source></source>
        <translation>Eliminar nota</translation>
    </message>
    <message id="Tools">
        <source></source>
        <translation>Herramientas</translation>
    </message>
    <message id="It is safe to leave. We'll notify you when it's ready.">
        <source></source>
        <translation>Puedes salir sin problema. Te avisaremos cuando esté lista.</translation>
    </message>
    <message id="Transcription failed">
        <source></source>
        <translation>La transcripción ha fallado</translation>
    </message>
    <message id="Your audio is saved.">
        <source></source>
        <translation>Tu audio está guardado.</translation>
    </message>
    <message id="Try Again">
        <source></source>
        <translation>Reintentar</translation>
    </message>
    <message id="Length">
        <source></source>
        <translation>Longitud</translation>
    </message>
    <message id="Regenerate">
        <source></source>
        <translation>Regenerar</translation>
    </message>
    <message id="Preparing your summary…">
        <source></source>
        <translation>Preparando tu resumen…</translation>
    </message>
    <message id="No summary yet">
        <source></source>
        <translation>Aún no hay resumen</translation>
    </message>
    <message id="Generate an AI summary of this note.">
        <source></source>
        <translation>Genera un resumen con IA de esta nota.</translation>
    </message>
    <message id="Generate Summary">
        <source></source>
        <translation>Generar resumen</translation>
    </message>
    <message id="Translate">
        <source></source>
        <translation>Traducir</translation>
    </message>
    <message id="Transcript">
        <source></source>
        <translation>Transcripción</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>Listo</translation>
    </message>
    <message id="Ask AI about this transcript…">
        <source></source>
        <translation>Pregunta a la IA sobre esta transcripción…</translation>
    </message>
    <message id="Ask AI about this transcript">
        <source></source>
        <translation>Preguntar a la IA sobre esta transcripción</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Continuar</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>Omitir</translation>
    </message>
    <message id="now">
        <source></source>
        <translation>ahora</translation>
    </message>
    <message id="Your note is ready — “Launch Planning”">
        <source></source>
        <translation>Tu nota está lista: «Planificación del lanzamiento»</translation>
    </message>
    <message id="Enable notifications">
        <source></source>
        <translation>Activar notificaciones</translation>
    </message>
    <message id="Not now">
        <source></source>
        <translation>Ahora no</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>Sistema</translation>
    </message>
    <message id="Languages">
        <source></source>
        <translation>Idiomas</translation>
    </message>
    <message id="Get help">
        <source></source>
        <translation>Obtener ayuda</translation>
    </message>
    <message id="Include your Device ID when contacting support — it helps us find your data without any personal info.">
        <source></source>
        <translation>Incluye tu ID de dispositivo cuando contactes con soporte: nos ayuda a encontrar tus datos sin ninguna información personal.</translation>
    </message>
    <message id="Contact support">
        <source></source>
        <translation>Contactar con soporte</translation>
    </message>
    <message id="Device ID">
        <source></source>
        <translation>ID de dispositivo</translation>
    </message>
    <message id="Legal">
        <source></source>
        <translation>Legal</translation>
    </message>
    <message id="Terms of Service">
        <source></source>
        <translation>Condiciones del servicio</translation>
    </message>
    <message id="Quality">
        <source></source>
        <translation>Calidad</translation>
    </message>
    <message id="Behavior">
        <source></source>
        <translation>Comportamiento</translation>
    </message>
    <message id="Haptic Feedback">
        <source></source>
        <translation>Respuesta háptica</translation>
    </message>
    <message id="Vibrate on record start/stop">
        <source></source>
        <translation>Vibrar al iniciar o detener la grabación</translation>
    </message>
    <message id="Delete Everything">
        <source></source>
        <translation>Eliminar todo</translation>
    </message>
    <message id="Share Ombrin">
        <source></source>
        <translation>Compartir Ombrin</translation>
    </message>
    <message id="Rate Ombrin">
        <source></source>
        <translation>Valorar Ombrin</translation>
    </message>
    <message id="Preferences">
        <source></source>
        <translation>Preferencias</translation>
    </message>
    <message id="Theme">
        <source></source>
        <translation>Tema</translation>
    </message>
    <message id="App Language">
        <source></source>
        <translation>Idioma de la aplicación</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>Idioma</translation>
    </message>
    <message id="Summary language">
        <source></source>
        <translation>Idioma del resumen</translation>
    </message>
    <message id="Data">
        <source></source>
        <translation>Datos</translation>
    </message>
    <message id="Recording">
        <source></source>
        <translation>Grabación</translation>
    </message>
    <message id="Storage">
        <source></source>
        <translation>Almacenamiento</translation>
    </message>
    <message id="Support">
        <source></source>
        <translation>Soporte</translation>
    </message>
    <message id="Share feedback">
        <source></source>
        <translation>Enviar comentarios</translation>
    </message>
    <message id="Report a bug">
        <source></source>
        <translation>Informar de un error</translation>
    </message>
    <message id="Help Center">
        <source></source>
        <translation>Centro de ayuda</translation>
    </message>
    <message id="Account">
        <source></source>
        <translation>Cuenta</translation>
    </message>
    <message id="Permanently removes all your notes, transcripts, and usage history from this device and our servers. This cannot be undone. Your Device ID for support requests is in Help Center.">
        <source></source>
        <translation>Elimina de forma permanente todas tus notas, transcripciones e historial de uso de este dispositivo y de nuestros servidores. Esta acción no se puede deshacer. Tu ID de dispositivo para solicitudes de soporte está en el Centro de ayuda.</translation>
    </message>
    <message id="Delete All My Data">
        <source></source>
        <translation>Eliminar todos mis datos</translation>
    </message>
    <message id="Back up &amp; sync notes">
        <source></source>
        <translation>Copia de seguridad y sincronización de notas</translation>
    </message>
    <message id="Transcripts and summaries only — audio stays on this device">
        <source></source>
        <translation>Solo transcripciones y resúmenes: el audio se queda en este dispositivo</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>Sincronizando…</translation>
    </message>
    <message id="Sync Now">
        <source></source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message id="Sign out of Ombrin?">
        <source></source>
        <translation>¿Cerrar sesión en Ombrin?</translation>
    </message>
    <message id="Your notes stay on this device. This device continues as a guest.">
        <source></source>
        <translation>Tus notas se quedan en este dispositivo. Este dispositivo seguirá como invitado.</translation>
    </message>
    <message id="Sign Out">
        <source></source>
        <translation>Cerrar sesión</translation>
    </message>
    <message id="Delete all your data?">
        <source></source>
        <translation>¿Eliminar todos tus datos?</translation>
    </message>
    <message id="This will permanently delete:&#xA;&#xA;• All your notes and transcripts on this device&#xA;• Your anonymous account and usage history on our servers&#xA;&#xA;This cannot be undone.">
        <source></source>
        <translation>Se eliminará de forma permanente:

• Todas tus notas y transcripciones de este dispositivo
• Tu cuenta anónima y tu historial de uso en nuestros servidores

Esta acción no se puede deshacer.</translation>
    </message>
    <message id="Data Deleted">
        <source></source>
        <translation>Datos eliminados</translation>
    </message>
    <message id="Could Not Delete">
        <source></source>
        <translation>No se ha podido eliminar</translation>
    </message>
    <message id="Link Copied">
        <source></source>
        <translation>Enlace copiado</translation>
    </message>
    <message id="The Ombrin web address is on the clipboard. Paste it anywhere to share it.">
        <source></source>
        <translation>La dirección web de Ombrin está en el portapapeles. Pégala donde quieras para compartirla.</translation>
    </message>
    <message id="The language your AI summaries are written in. “Match recording” uses whatever language was spoken or imported — pick a specific language to always get summaries in it.">
        <source></source>
        <translation>El idioma en el que se escriben tus resúmenes de IA. «Igual que la grabación» usa el idioma hablado o importado; elige un idioma concreto para recibir siempre los resúmenes en él.</translation>
    </message>
    <message id="Sync Theme">
        <source></source>
        <translation>Sincronizar tema</translation>
    </message>
    <message id="Sync your theme across devices">
        <source></source>
        <translation>Sincroniza tu tema entre dispositivos</translation>
    </message>
    <message id="Dark Mode">
        <source></source>
        <translation>Modo oscuro</translation>
    </message>
    <message id="Use a dark appearance for Ombrin">
        <source></source>
        <translation>Usar un aspecto oscuro en Ombrin</translation>
    </message>
    <message id="Search languages">
        <source></source>
        <translation>Buscar idiomas</translation>
    </message>
    <message id="Share AI Result">
        <source></source>
        <translation>Compartir resultado de IA</translation>
    </message>
    <message id="Generating Word file…">
        <source></source>
        <translation>Generando archivo de Word…</translation>
    </message>
    <message id="Export Failed">
        <source></source>
        <translation>Error al exportar</translation>
    </message>
    <message id="Save As…">
        <source></source>
        <translation>Guardar como…</translation>
    </message>
    <message id="Open With Default App">
        <source></source>
        <translation>Abrir con la aplicación predeterminada</translation>
    </message>
    <message id="%n messages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n mensaje</numerusform>
            <numerusform>%n mensajes</numerusform>
        </translation>
    </message>
    <message id="%n notes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n nota</numerusform>
            <numerusform>%n notas</numerusform>
        </translation>
    </message>
    <message id="Favorites">
        <source></source>
        <translation>Favoritos</translation>
    </message>
    <message id="Summary">
        <source></source>
        <translation>Resumen</translation>
    </message>
    <message id="Rewrite">
        <source></source>
        <translation>Reescribir</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>Preguntar</translation>
    </message>
    <message id="Custom">
        <source></source>
        <translation>Personalizadas</translation>
    </message>
    <message id="Click + to add instructions">
        <source></source>
        <translation>Haz clic en + para añadir instrucciones</translation>
    </message>
    <message id="Professional">
        <source></source>
        <translation>Profesional</translation>
    </message>
    <message id="Polished and work-ready">
        <source></source>
        <translation>Pulido y listo para el trabajo</translation>
    </message>
    <message id="Casual">
        <source></source>
        <translation>Informal</translation>
    </message>
    <message id="Relaxed and conversational">
        <source></source>
        <translation>Relajado y conversacional</translation>
    </message>
    <message id="Concise">
        <source></source>
        <translation>Conciso</translation>
    </message>
    <message id="Brief, no fluff">
        <source></source>
        <translation>Breve, sin relleno</translation>
    </message>
    <message id="Descriptive">
        <source></source>
        <translation>Descriptivo</translation>
    </message>
    <message id="Rich and detailed">
        <source></source>
        <translation>Rico y detallado</translation>
    </message>
    <message id="Technical">
        <source></source>
        <translation>Técnico</translation>
    </message>
    <message id="Precise and domain-accurate">
        <source></source>
        <translation>Preciso y riguroso en la materia</translation>
    </message>
    <message id="Formal email">
        <source></source>
        <translation>Correo formal</translation>
    </message>
    <message id="Email-ready and formal">
        <source></source>
        <translation>Formal y listo para enviar</translation>
    </message>
    <message id="Academic">
        <source></source>
        <translation>Académico</translation>
    </message>
    <message id="Scholarly and structured">
        <source></source>
        <translation>Erudito y estructurado</translation>
    </message>
    <message id="Journal">
        <source></source>
        <translation>Diario</translation>
    </message>
    <message id="Reflective, first-person">
        <source></source>
        <translation>Reflexivo, en primera persona</translation>
    </message>
    <message id="Social post">
        <source></source>
        <translation>Publicación social</translation>
    </message>
    <message id="Punchy and shareable">
        <source></source>
        <translation>Directo y fácil de compartir</translation>
    </message>
    <message id="Formal and precise">
        <source></source>
        <translation>Formal y preciso</translation>
    </message>
    <message id="Medical">
        <source></source>
        <translation>Médico</translation>
    </message>
    <message id="Clinical and precise">
        <source></source>
        <translation>Clínico y preciso</translation>
    </message>
    <message id="Quick summary">
        <source></source>
        <translation>Resumen rápido</translation>
    </message>
    <message id="A few tight sentences">
        <source></source>
        <translation>Unas pocas frases concisas</translation>
    </message>
    <message id="Detailed">
        <source></source>
        <translation>Detallado</translation>
    </message>
    <message id="Full breakdown by topic">
        <source></source>
        <translation>Desglose completo por temas</translation>
    </message>
    <message id="Bullet points">
        <source></source>
        <translation>Viñetas</translation>
    </message>
    <message id="Key points as a list">
        <source></source>
        <translation>Puntos clave en una lista</translation>
    </message>
    <message id="Meeting minutes">
        <source></source>
        <translation>Acta de reunión</translation>
    </message>
    <message id="Ready-to-send follow-up">
        <source></source>
        <translation>Seguimiento listo para enviar</translation>
    </message>
    <message id="Action items">
        <source></source>
        <translation>Tareas pendientes</translation>
    </message>
    <message id="Tasks and commitments">
        <source></source>
        <translation>Tareas y compromisos</translation>
    </message>
    <message id="Rephrase">
        <source></source>
        <translation>Reformular</translation>
    </message>
    <message id="Same meaning, fresh wording">
        <source></source>
        <translation>Mismo significado, otras palabras</translation>
    </message>
    <message id="Add structure">
        <source></source>
        <translation>Añadir estructura</translation>
    </message>
    <message id="Headings and sections">
        <source></source>
        <translation>Encabezados y secciones</translation>
    </message>
    <message id="Professional tone">
        <source></source>
        <translation>Tono profesional</translation>
    </message>
    <message id="Polished and formal">
        <source></source>
        <translation>Pulido y formal</translation>
    </message>
    <message id="Fix grammar">
        <source></source>
        <translation>Corregir gramática</translation>
    </message>
    <message id="Clean up errors only">
        <source></source>
        <translation>Solo corregir errores</translation>
    </message>
    <message id="Simplify">
        <source></source>
        <translation>Simplificar</translation>
    </message>
    <message id="Plainer, easier to read">
        <source></source>
        <translation>Más sencillo y fácil de leer</translation>
    </message>
    <message id="e.g. Weekly Recap">
        <source></source>
        <translation>p. ej., Resumen semanal</translation>
    </message>
    <message id="NAME">
        <source></source>
        <translation>NOMBRE</translation>
    </message>
    <message id="What this tool does">
        <source></source>
        <translation>Qué hace esta herramienta</translation>
    </message>
    <message id="DESCRIPTION (OPTIONAL)">
        <source></source>
        <translation>DESCRIPCIÓN (OPCIONAL)</translation>
    </message>
    <message id="ADD INSTRUCTIONS">
        <source></source>
        <translation>AÑADIR INSTRUCCIONES</translation>
    </message>
    <message id="WRITING STYLE (OPTIONAL)">
        <source></source>
        <translation>ESTILO DE ESCRITURA (OPCIONAL)</translation>
    </message>
    <message id="Match recording">
        <source></source>
        <translation>Igual que la grabación</translation>
    </message>
    <message id="Shortest">
        <source></source>
        <translation>Muy breve</translation>
    </message>
    <message id="Short">
        <source></source>
        <translation>Breve</translation>
    </message>
    <message id="Medium">
        <source></source>
        <translation>Media</translation>
    </message>
    <message id="Long">
        <source></source>
        <translation>Larga</translation>
    </message>
    <message id="Longest">
        <source></source>
        <translation>Muy larga</translation>
    </message>
    <message id="Capture live audio now">
        <source></source>
        <translation>Captura audio en directo ahora</translation>
    </message>
    <message id="Live transcript with speakers">
        <source></source>
        <translation>Transcripción en directo con hablantes</translation>
    </message>
    <message id="Voice memos, meetings, m4a, mp3…">
        <source></source>
        <translation>Notas de voz, reuniones, m4a, mp3…</translation>
    </message>
    <message id="We'll pull the audio track out">
        <source></source>
        <translation>Extraeremos la pista de audio</translation>
    </message>
    <message id="Import podcast">
        <source></source>
        <translation>Importar pódcast</translation>
    </message>
    <message id="Search any show &amp; episode">
        <source></source>
        <translation>Busca cualquier programa y episodio</translation>
    </message>
    <message id="Video link">
        <source></source>
        <translation>Enlace de vídeo</translation>
    </message>
    <message id="Paste a URL, get the transcript">
        <source></source>
        <translation>Pega una URL y obtén la transcripción</translation>
    </message>
    <message id="ICON">
        <source></source>
        <translation>ICONO</translation>
    </message>
    <message id="COLOR">
        <source></source>
        <translation>COLOR</translation>
    </message>
    <message id="Import from Video">
        <source></source>
        <translation>Importar desde vídeo</translation>
    </message>
    <message id="Import from Podcast">
        <source></source>
        <translation>Importar desde pódcast</translation>
    </message>
    <message id="Paste a video link. We'll pull its captions and turn them into a note — the video needs to have captions.">
        <source></source>
        <translation>Pega un enlace de vídeo. Extraeremos sus subtítulos y los convertiremos en una nota; el vídeo debe tener subtítulos.</translation>
    </message>
    <message id="Paste an Apple Podcasts episode link or an RSS feed URL. We'll transcribe it in the background — the note appears now and fills in when it's ready.">
        <source></source>
        <translation>Pega el enlace de un episodio de Apple Podcasts o la URL de un feed RSS. Lo transcribiremos en segundo plano: la nota aparece ahora y se completa cuando esté lista.</translation>
    </message>
    <message id="VIDEO LINK">
        <source></source>
        <translation>ENLACE DE VÍDEO</translation>
    </message>
    <message id="PODCAST URL">
        <source></source>
        <translation>URL DEL PÓDCAST</translation>
    </message>
    <message id="Too many imports right now. Please try again in a moment.">
        <source></source>
        <translation>Hay demasiadas importaciones ahora mismo. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message id="We couldn't find that video. Check the link and try again.">
        <source></source>
        <translation>No hemos encontrado ese vídeo. Comprueba el enlace y vuelve a intentarlo.</translation>
    </message>
    <message id="Something went wrong. Please try again in a moment.">
        <source></source>
        <translation>Algo ha ido mal. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message id="Importing…">
        <source></source>
        <translation>Importando…</translation>
    </message>
    <message id="Submitting…">
        <source></source>
        <translation>Enviando…</translation>
    </message>
    <message id="Edit title">
        <source></source>
        <translation>Editar título</translation>
    </message>
    <message id="Move">
        <source></source>
        <translation>Mover</translation>
    </message>
    <message id="More">
        <source></source>
        <translation>Más</translation>
    </message>
    <message id="Transcription failed — click to retry">
        <source></source>
        <translation>La transcripción ha fallado: haz clic para reintentar</translation>
    </message>
    <message id="Click the record button, or import audio or video above.">
        <source></source>
        <translation>Haz clic en el botón de grabar o importa audio o vídeo arriba.</translation>
    </message>
    <message id="RECOVERING">
        <source></source>
        <translation>RECUPERANDO</translation>
    </message>
    <message id="CONNECTING">
        <source></source>
        <translation>CONECTANDO</translation>
    </message>
    <message id="PAUSED">
        <source></source>
        <translation>EN PAUSA</translation>
    </message>
    <message id="RECORDING">
        <source></source>
        <translation>GRABANDO</translation>
    </message>
    <message id="Saving…">
        <source></source>
        <translation>Guardando…</translation>
    </message>
    <message id="Joining the meeting…">
        <source></source>
        <translation>Uniéndose a la reunión…</translation>
    </message>
    <message id="Waiting to be let in…">
        <source></source>
        <translation>Esperando a que le dejen entrar…</translation>
    </message>
    <message id="In the meeting — taking notes">
        <source></source>
        <translation>En la reunión: tomando notas</translation>
    </message>
    <message id="Meeting ended">
        <source></source>
        <translation>Reunión finalizada</translation>
    </message>
    <message id="Couldn't join">
        <source></source>
        <translation>No se ha podido unir</translation>
    </message>
    <message id="Save &amp; close">
        <source></source>
        <translation>Guardar y cerrar</translation>
    </message>
    <message id="Leave &amp; save">
        <source></source>
        <translation>Salir y guardar</translation>
    </message>
    <message id="See your upcoming meetings here and join with one click.">
        <source></source>
        <translation>Consulta aquí tus próximas reuniones y únete con un clic.</translation>
    </message>
    <message id="AI Chat">
        <source></source>
        <translation>Chat con IA</translation>
    </message>
    <message id="Paragraph">
        <source></source>
        <translation>Párrafo</translation>
    </message>
    <message id="Bullets">
        <source></source>
        <translation>Viñetas</translation>
    </message>
    <message id="Quick sync — where are we on the launch?">
        <source></source>
        <translation>Repaso rápido: ¿cómo vamos con el lanzamiento?</translation>
    </message>
    <message id="Design's done. Shipping the build tonight.">
        <source></source>
        <translation>El diseño está terminado. Publicamos la versión esta noche.</translation>
    </message>
    <message id="I'll take the release notes.">
        <source></source>
        <translation>Yo me encargo de las notas de la versión.</translation>
    </message>
    <message id="Launch Planning — Sprint 12">
        <source></source>
        <translation>Planificación del lanzamiento: sprint 12</translation>
    </message>
    <message id="confirm launch date with the team">
        <source></source>
        <translation>confirmar la fecha de lanzamiento con el equipo</translation>
    </message>
    <message id="ship tonight's build to TestFlight">
        <source></source>
        <translation>publicar la versión de esta noche en TestFlight</translation>
    </message>
    <message id="draft release notes by Friday">
        <source></source>
        <translation>redactar las notas de la versión antes del viernes</translation>
    </message>
    <message id="book the launch retro for Tuesday">
        <source></source>
        <translation>reservar la retrospectiva del lanzamiento para el martes</translation>
    </message>
    <message id="share the pricing update with sales">
        <source></source>
        <translation>compartir la actualización de precios con ventas</translation>
    </message>
    <message id="Summary, action items, and a chat-able transcript — from recordings, podcasts, files, or links. In 70+ languages.">
        <source></source>
        <translation>Resumen, tareas pendientes y una transcripción con la que puedes chatear, a partir de grabaciones, pódcasts, archivos o enlaces. En más de 70 idiomas.</translation>
    </message>
    <message id="App Store search">
        <source></source>
        <translation>Búsqueda en la tienda de aplicaciones</translation>
    </message>
    <message id="Friend or colleague">
        <source></source>
        <translation>Un amigo o compañero</translation>
    </message>
    <message id="Google / web search">
        <source></source>
        <translation>Google o búsqueda web</translation>
    </message>
    <message id="Podcast or newsletter">
        <source></source>
        <translation>Pódcast o boletín</translation>
    </message>
    <message id="Somewhere else">
        <source></source>
        <translation>En otro sitio</translation>
    </message>
    <message id="Meetings &amp; work">
        <source></source>
        <translation>Reuniones y trabajo</translation>
    </message>
    <message id="Lectures &amp; study">
        <source></source>
        <translation>Clases y estudio</translation>
    </message>
    <message id="Interviews">
        <source></source>
        <translation>Entrevistas</translation>
    </message>
    <message id="Podcasts">
        <source></source>
        <translation>Pódcasts</translation>
    </message>
    <message id="Ideas &amp; voice memos">
        <source></source>
        <translation>Ideas y notas de voz</translation>
    </message>
    <message id="Content creation">
        <source></source>
        <translation>Creación de contenido</translation>
    </message>
    <message id="Journaling &amp; personal">
        <source></source>
        <translation>Diario y uso personal</translation>
    </message>
    <message id="Something else">
        <source></source>
        <translation>Otra cosa</translation>
    </message>
    <message id="This helps us make Ombrin better for you.">
        <source></source>
        <translation>Esto nos ayuda a mejorar Ombrin para ti.</translation>
    </message>
    <message id="Transcription keeps working after you leave the app. One quiet ping when your note is done — no marketing, ever.">
        <source></source>
        <translation>La transcripción sigue funcionando cuando sales de la aplicación. Un aviso discreto cuando tu nota esté lista, nunca publicidad.</translation>
    </message>
    <message id="Sign in">
        <source></source>
        <translation>Iniciar sesión</translation>
    </message>
    <message id="Waiting for the browser…">
        <source></source>
        <translation>Esperando al navegador…</translation>
    </message>
    <message id="You're signed in. You can close this tab and return to Ombrin.">
        <source></source>
        <translation>Has iniciado sesión. Puedes cerrar esta pestaña y volver a Ombrin.</translation>
    </message>
    <message id="This sign-in link doesn't belong to a running sign-in.">
        <source></source>
        <translation>Este enlace de inicio de sesión no corresponde a ningún inicio de sesión en curso.</translation>
    </message>
    <message id="It is safe to leave. We'll notify you when processing is complete (%1).">
        <source></source>
        <translation>Puedes salir sin problema. Te avisaremos cuando termine el procesamiento (%1).</translation>
    </message>
    <message id="Leave — keep processing in the background">
        <source></source>
        <translation>Salir y seguir procesando en segundo plano</translation>
    </message>
    <message id="All done!">
        <source></source>
        <translation>¡Listo!</translation>
    </message>
    <message id="Your summary and transcript are ready!">
        <source></source>
        <translation>¡Tu resumen y tu transcripción están listos!</translation>
    </message>
    <message id="Listening — your transcript will appear here when you finish">
        <source></source>
        <translation>Escuchando: tu transcripción aparecerá aquí cuando termines</translation>
    </message>
    <message id="New Note">
        <source></source>
        <translation>Nueva nota</translation>
    </message>
    <message id="Paused">
        <source></source>
        <translation>En pausa</translation>
    </message>
    <message id="Click the mic to start recording">
        <source></source>
        <translation>Haz clic en el micrófono para empezar a grabar</translation>
    </message>
    <message id="Resume">
        <source></source>
        <translation>Reanudar</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Detener</translation>
    </message>
    <message id="Microphone lost">
        <source></source>
        <translation>Micrófono desconectado</translation>
    </message>
    <message id="Save Recording">
        <source></source>
        <translation>Guardar grabación</translation>
    </message>
    <message id="Not Now">
        <source></source>
        <translation>Ahora no</translation>
    </message>
    <message id="Recording stopped">
        <source></source>
        <translation>Grabación detenida</translation>
    </message>
    <message id="Recording reached the 30-minute limit and is now processing.">
        <source></source>
        <translation>La grabación ha llegado al límite de 30 minutos y se está procesando.</translation>
    </message>
    <message id="Follow the system's language">
        <source></source>
        <translation>Usar el idioma del sistema</translation>
    </message>
    <message id="Choose the language Ombrin's screens appear in. This is separate from your system's language and from the transcription language.">
        <source></source>
        <translation>Elige el idioma de las pantallas de Ombrin. Es independiente del idioma del sistema y del idioma de transcripción.</translation>
    </message>
    <message id="Help us make Ombrin better">
        <source></source>
        <translation>Ayúdanos a mejorar Ombrin</translation>
    </message>
    <message id="We take your experience seriously and read every message. Whatever would make Ombrin work better for you - an idea, a frustration, a wish - we want to hear it.">
        <source></source>
        <translation>Nos tomamos en serio tu experiencia y leemos todos los mensajes. Cualquier cosa que haría que Ombrin te funcione mejor (una idea, una frustración, un deseo), queremos saberla.</translation>
    </message>
    <message id="Your feedback">
        <source></source>
        <translation>Tus comentarios</translation>
    </message>
    <message id="Tell us in your own words - the more specific, the more it helps.">
        <source></source>
        <translation>Cuéntanoslo con tus palabras: cuanto más concreto, más nos ayuda.</translation>
    </message>
    <message id="Send feedback">
        <source></source>
        <translation>Enviar comentarios</translation>
    </message>
    <message id="Your app version and device info are attached automatically - no personal data.">
        <source></source>
        <translation>La versión de la aplicación y la información del dispositivo se adjuntan automáticamente, sin datos personales.</translation>
    </message>
    <message id="Thanks - we got it">
        <source></source>
        <translation>Gracias, lo hemos recibido</translation>
    </message>
    <message id="We read every message. Your feedback shapes what we build next.">
        <source></source>
        <translation>Leemos todos los mensajes. Tus comentarios guían lo que construimos a continuación.</translation>
    </message>
    <message id="What went wrong?">
        <source></source>
        <translation>¿Qué ha fallado?</translation>
    </message>
    <message id="Pick what best describes it — or choose “Something else” and tell us in your own words.">
        <source></source>
        <translation>Elige lo que mejor lo describa, o elige «Otra cosa» y cuéntanoslo con tus palabras.</translation>
    </message>
    <message id="Details (optional)">
        <source></source>
        <translation>Detalles (opcional)</translation>
    </message>
    <message id="Describe what happened — and the steps to reproduce it, if you can.">
        <source></source>
        <translation>Describe lo que ha pasado y, si puedes, los pasos para reproducirlo.</translation>
    </message>
    <message id="Send report">
        <source></source>
        <translation>Enviar informe</translation>
    </message>
    <message id="Your app version and device info are attached automatically to help us debug — no personal data.">
        <source></source>
        <translation>La versión de la aplicación y la información del dispositivo se adjuntan automáticamente para ayudarnos a depurar, sin datos personales.</translation>
    </message>
    <message id="Thanks — we got it">
        <source></source>
        <translation>Gracias, lo hemos recibido</translation>
    </message>
    <message id="We read every report. If we need more detail, we'll reach out.">
        <source></source>
        <translation>Leemos todos los informes. Si necesitamos más detalles, nos pondremos en contacto contigo.</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>Detalles</translation>
    </message>
    <message id="Smaller files, good for voice memos">
        <source></source>
        <translation>Archivos más pequeños, ideal para notas de voz</translation>
    </message>
    <message id="Balanced quality &amp; size (recommended)">
        <source></source>
        <translation>Equilibrio entre calidad y tamaño (recomendado)</translation>
    </message>
    <message id="Best quality, larger files">
        <source></source>
        <translation>Máxima calidad, archivos más grandes</translation>
    </message>
    <message id="Your data has been deleted. The app will restart fresh.">
        <source></source>
        <translation>Tus datos se han eliminado. La aplicación se reiniciará desde cero.</translation>
    </message>
    <message id="Your data has been deleted from this device. Our servers did not accept this device's session, so the deletion there could not be confirmed. The app will restart fresh.">
        <source></source>
        <translation>Tus datos se han eliminado de este dispositivo. Nuestros servidores no aceptaron la sesión de este dispositivo, así que no se ha podido confirmar la eliminación allí. La aplicación se reiniciará desde cero.</translation>
    </message>
    <message id="Your data has been deleted from this device. This device had no session with our servers, so nothing could be deleted there. The app will restart fresh.">
        <source></source>
        <translation>Tus datos se han eliminado de este dispositivo. Este dispositivo no tenía sesión en nuestros servidores, así que no se ha podido eliminar nada allí. La aplicación se reiniciará desde cero.</translation>
    </message>
    <message id="High">
        <source></source>
        <translation>Alta</translation>
    </message>
    <message id="Auto-detect">
        <source></source>
        <translation>Detección automática</translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>Estándar</translation>
    </message>
    <message id="Ultra">
        <source></source>
        <translation>Ultra</translation>
    </message>
    <message id="Version %1 (%2)">
        <source></source>
        <translation>Versión %1 (%2)</translation>
    </message>
    <message id="Welcome">
        <source></source>
        <translation>Bienvenido</translation>
    </message>
    <message id="Click to sign in or create account">
        <source></source>
        <translation>Haz clic para iniciar sesión o crear una cuenta</translation>
    </message>
    <message id="AI Result">
        <source></source>
        <translation>Resultado de IA</translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>Texto</translation>
    </message>
    <message id="Plain text (.txt)">
        <source></source>
        <translation>Texto sin formato (.txt)</translation>
    </message>
    <message id="PDF">
        <source></source>
        <translation>PDF</translation>
    </message>
    <message id="PDF document (.pdf)">
        <source></source>
        <translation>Documento PDF (.pdf)</translation>
    </message>
    <message id="Word">
        <source></source>
        <translation>Word</translation>
    </message>
    <message id="Word document (.docx)">
        <source></source>
        <translation>Documento de Word (.docx)</translation>
    </message>
    <message id="Copy to clipboard">
        <source></source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message id="Share Audio">
        <source></source>
        <translation>Compartir audio</translation>
    </message>
    <message id="Original recording (.m4a)">
        <source></source>
        <translation>Grabación original (.m4a)</translation>
    </message>
    <message id="Quick Actions">
        <source></source>
        <translation>Acciones rápidas</translation>
    </message>
    <message id="Enter the 6-digit code we sent to %1. It's valid for 10 minutes.">
        <source></source>
        <translation>Introduce el código de 6 dígitos que enviamos a %1. Es válido durante 10 minutos.</translation>
    </message>
    <message id="New folder">
        <source></source>
        <translation>Nueva carpeta</translation>
    </message>
    <message id="Folders">
        <source></source>
        <translation>Carpetas</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>Buscar</translation>
    </message>
    <message id="Clear search">
        <source></source>
        <translation>Borrar búsqueda</translation>
    </message>
    <message id="Close search">
        <source></source>
        <translation>Cerrar búsqueda</translation>
    </message>
    <message id="The recording, its transcript and its summary will be deleted. This can't be undone.">
        <source></source>
        <translation>Se eliminarán la grabación, su transcripción y su resumen. Esta acción no se puede deshacer.</translation>
    </message>
    <message id="Couldn’t Save">
        <source></source>
        <translation>No se ha podido guardar</translation>
    </message>
    <message id="“%1” could not be saved: %2">
        <source></source>
        <translation>No se ha podido guardar «%1»: %2</translation>
    </message>
    <message id="Couldn’t Open">
        <source></source>
        <translation>No se ha podido abrir</translation>
    </message>
    <message id="No application could open “%1”.">
        <source></source>
        <translation>Ninguna aplicación ha podido abrir «%1».</translation>
    </message>
    <message id="This note is still being transcribed. AI tools can run once its transcript is ready.">
        <source></source>
        <translation>Esta nota todavía se está transcribiendo. Las herramientas de IA podrán usarse cuando su transcripción esté lista.</translation>
    </message>
    <message id="The transcription of this note failed, so AI tools have no transcript to work on. Try Again first.">
        <source></source>
        <translation>La transcripción de esta nota ha fallado, así que las herramientas de IA no tienen transcripción con la que trabajar. Pulsa primero Reintentar.</translation>
    </message>
    <message id="Back to AI Tools">
        <source></source>
        <translation>Volver a Herramientas de IA</translation>
    </message>
    <message id="AI">
        <source></source>
        <translation>IA</translation>
    </message>
    <message id="MICROPHONE LOST">
        <source></source>
        <translation>MICRÓFONO PERDIDO</translation>
    </message>
    <message id="READY">
        <source></source>
        <translation>LISTO</translation>
    </message>
    <message id="End the meeting?">
        <source></source>
        <translation>¿Terminar la reunión?</translation>
    </message>
    <message id="Closing Ombrin ends the meeting in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Al cerrar Ombrin termina la reunión en curso. ¿Guardar lo grabado o descartarlo?</translation>
    </message>
    <message id="Save and Close">
        <source></source>
        <translation>Guardar y cerrar</translation>
    </message>
    <message id="Your note is ready.">
        <source></source>
        <translation>Tu nota está lista.</translation>
    </message>
    <message id="“%1” is ready.">
        <source></source>
        <translation>«%1» está lista.</translation>
    </message>
    <message id="Transcript ready">
        <source></source>
        <translation>Transcripción lista</translation>
    </message>
    <message id="Quick Record">
        <source></source>
        <translation>Grabación rápida</translation>
    </message>
    <message id="Click to instantly start recording a voice note.">
        <source></source>
        <translation>Haz clic para empezar a grabar una nota de voz al instante.</translation>
    </message>
    <message id="Latest note">
        <source></source>
        <translation>Última nota</translation>
    </message>
    <message id="No notes yet.&#xA;Tap record to start!">
        <source></source>
        <translation>Aún no hay notas.
¡Toca grabar para empezar!</translation>
    </message>
    <message id="Click to">
        <source></source>
        <translation>Haz clic para</translation>
    </message>
    <message id="New Folder…">
        <source></source>
        <translation>Nueva carpeta…</translation>
    </message>
    <message id="By continuing, you agree to our %1Terms of Use%2 and %3Privacy Policy%4.">
        <source></source>
        <translation>Al continuar, aceptas nuestros %1Términos de uso%2 y nuestra %3Política de privacidad%4.</translation>
    </message>
    <message id="Where did you&#xA;hear about Ombrin?">
        <source></source>
        <translation>¿Dónde conociste
Ombrin?</translation>
    </message>
    <message id="What will you&#xA;use Ombrin for?">
        <source></source>
        <translation>¿Para qué vas a
usar Ombrin?</translation>
    </message>
    <message id="Hit record.&#xA;Every word, captured.">
        <source></source>
        <translation>Pulsa grabar.
Cada palabra, capturada.</translation>
    </message>
    <message id="The meeting ends.&#xA;The notes are done.">
        <source></source>
        <translation>La reunión termina.
Las notas ya están listas.</translation>
    </message>
    <message id="Know the moment&#xA;your notes are ready.">
        <source></source>
        <translation>Entérate en cuanto
tus notas estén listas.</translation>
    </message>
    <message id="Ask AI: “What’s blocking the launch?”">
        <source></source>
        <translation>Pregunta a la IA: «¿Qué está bloqueando el lanzamiento?»</translation>
    </message>
    <message id="Your settings couldn’t be read and were reset. The old file was kept beside it as “%1”.">
        <source></source>
        <translation>No se han podido leer tus ajustes y se han restablecido. El archivo anterior se ha guardado al lado como «%1».</translation>
    </message>
    <message id="More tabs">
        <source></source>
        <translation>Más pestañas</translation>
    </message>
    <message id="Previous tabs">
        <source></source>
        <translation>Pestañas anteriores</translation>
    </message>
    <message id="Something went wrong. Please check your connection and try again.">
        <source></source>
        <translation>Algo salió mal. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message id="Please enter a valid email address.">
        <source></source>
        <translation>Introduce un correo electrónico válido.</translation>
    </message>
    <message id="Please enter your first name.">
        <source></source>
        <translation>Introduce tu nombre.</translation>
    </message>
    <message id="Password must be at least 8 characters.">
        <source></source>
        <translation>La contraseña debe tener al menos 8 caracteres.</translation>
    </message>
    <message id="Please enter your password.">
        <source></source>
        <translation>Introduce tu contraseña.</translation>
    </message>
    <message id="Email or password is incorrect.">
        <source></source>
        <translation>El correo o la contraseña no son correctos.</translation>
    </message>
    <message id="Google sign-in didn't complete. Please try again.">
        <source></source>
        <translation>El inicio de sesión con Google no se completó. Inténtalo de nuevo.</translation>
    </message>
    <message id="Storage is unavailable — notes won’t be saved this session.">
        <source></source>
        <translation>El almacenamiento no está disponible: las notas no se guardarán en esta sesión.</translation>
    </message>
    <message id="Your notes database was written by a newer version of Ombrin and was left as it is. Open it with that version — notes won’t be saved this session.">
        <source></source>
        <translation>Tu base de datos de notas la escribió una versión más reciente de Ombrin y se ha dejado tal cual. Ábrela con esa versión: las notas no se guardarán en esta sesión.</translation>
    </message>
    <message id="Cannot play while recording. Stop the recording first.">
        <source></source>
        <translation>No se puede reproducir mientras grabas. Detén primero la grabación.</translation>
    </message>
    <message id="Failed to prepare recorder.">
        <source></source>
        <translation>No se pudo preparar la grabadora.</translation>
    </message>
    <message id="Microphone access is off. Allow it in your desktop's sound or privacy settings to use live mode.">
        <source></source>
        <translation>El acceso al micrófono está desactivado. Permítelo en los ajustes de sonido o privacidad de tu escritorio para usar el modo en directo.</translation>
    </message>
    <message id="The live transcription connection could not be opened.">
        <source></source>
        <translation>No se pudo abrir la conexión de la transcripción en directo.</translation>
    </message>
    <message id="The live transcription connection was closed.">
        <source></source>
        <translation>Se cerró la conexión de la transcripción en directo.</translation>
    </message>
    <message id="You need to be signed in to use live mode.">
        <source></source>
        <translation>Tienes que iniciar sesión para usar el modo en directo.</translation>
    </message>
    <message id="The microphone could not be started.">
        <source></source>
        <translation>No se pudo iniciar el micrófono.</translation>
    </message>
    <message id="Live transcription error">
        <source></source>
        <translation>Error de la transcripción en directo</translation>
    </message>
    <message id="The connection dropped and we couldn't recover the recording.">
        <source></source>
        <translation>La conexión se cortó y no pudimos recuperar la grabación.</translation>
    </message>
    <message id="Microphone access is required. Please allow it in your desktop's sound or privacy settings.">
        <source></source>
        <translation>Se necesita acceso al micrófono. Permítelo en los ajustes de sonido o privacidad de tu escritorio.</translation>
    </message>
    <message id="The microphone was disconnected. What was recorded so far is kept — save it now, or reconnect a microphone and resume.">
        <source></source>
        <translation>El micrófono se desconectó. Lo grabado hasta ahora se conserva: guárdalo ahora o conecta un micrófono y continúa.</translation>
    </message>
    <message id="No microphone is available yet. Reconnect one to resume, or save what was recorded.">
        <source></source>
        <translation>Todavía no hay ningún micrófono disponible. Conecta uno para continuar o guarda lo que se ha grabado.</translation>
    </message>
    <message id="No backend is configured.">
        <source></source>
        <translation>No hay ningún servidor configurado.</translation>
    </message>
    <message id="Transcription failed.">
        <source></source>
        <translation>La transcripción ha fallado.</translation>
    </message>
    <message id="The request timed out.">
        <source></source>
        <translation>Se agotó el tiempo de la solicitud.</translation>
    </message>
    <message id="The request was cancelled.">
        <source></source>
        <translation>Se canceló la solicitud.</translation>
    </message>
    <message id="No transcript in your language for this video.">
        <source></source>
        <translation>No hay transcripción en tu idioma para este vídeo.</translation>
    </message>
    <message id="Invalid server URL">
        <source></source>
        <translation>Dirección del servidor no válida</translation>
    </message>
    <message id="Invalid server response">
        <source></source>
        <translation>Respuesta del servidor no válida</translation>
    </message>
    <message id="Session expired. Please restart the app.">
        <source></source>
        <translation>La sesión ha caducado. Reinicia la app.</translation>
    </message>
    <message id="Service temporarily unavailable. Please try again later.">
        <source></source>
        <translation>Servicio no disponible temporalmente. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message id="The import took too long. Please try again.">
        <source></source>
        <translation>La importación tardó demasiado. Inténtalo de nuevo.</translation>
    </message>
    <message id="The request could not be written: a number is not finite.">
        <source></source>
        <translation>No se pudo escribir la solicitud: un número no es finito.</translation>
    </message>
    <message id="The server's reply is not a JSON object.">
        <source></source>
        <translation>La respuesta del servidor no es un objeto JSON.</translation>
    </message>
    <message id="No audio input device is available.">
        <source></source>
        <translation>No hay ninguna entrada de audio disponible.</translation>
    </message>
    <message id="The file could not be read as audio.">
        <source></source>
        <translation>No se pudo leer el archivo como audio.</translation>
    </message>
    <message id="The file has no audio that can be played.">
        <source></source>
        <translation>El archivo no tiene audio que se pueda reproducir.</translation>
    </message>
    <message id="The file's audio cannot be decoded.">
        <source></source>
        <translation>No se puede decodificar el audio del archivo.</translation>
    </message>
    <message id="The audio file could not be read to its end.">
        <source></source>
        <translation>No se pudo leer el archivo de audio hasta el final.</translation>
    </message>
    <message id="No audio output is available.">
        <source></source>
        <translation>No hay ninguna salida de audio disponible.</translation>
    </message>
    <message id="The file does not exist.">
        <source></source>
        <translation>El archivo no existe.</translation>
    </message>
    <message id="The file is not a readable audio file.">
        <source></source>
        <translation>El archivo no es un archivo de audio legible.</translation>
    </message>
    <message id="The file holds no audio.">
        <source></source>
        <translation>El archivo no contiene audio.</translation>
    </message>
    <message id="The file has no audio track.">
        <source></source>
        <translation>El archivo no tiene pista de audio.</translation>
    </message>
    <message id="The audio track cannot be decoded.">
        <source></source>
        <translation>No se puede decodificar la pista de audio.</translation>
    </message>
    <message id="No decoder">
        <source></source>
        <translation>No hay decodificador</translation>
    </message>
    <message id="Decoder set-up failed">
        <source></source>
        <translation>No se pudo configurar el decodificador</translation>
    </message>
    <message id="The M4A writer could not be created">
        <source></source>
        <translation>No se pudo crear el archivo M4A</translation>
    </message>
    <message id="No AAC encoder">
        <source></source>
        <translation>No hay codificador AAC</translation>
    </message>
    <message id="Encoder set-up failed">
        <source></source>
        <translation>No se pudo configurar el codificador</translation>
    </message>
    <message id="The output file could not be written">
        <source></source>
        <translation>No se pudo escribir el archivo de salida</translation>
    </message>
    <message id="Out of memory">
        <source></source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message id="Resampler set-up failed">
        <source></source>
        <translation>No se pudo configurar el remuestreador</translation>
    </message>
    <message id="Resampling failed">
        <source></source>
        <translation>Error al remuestrear</translation>
    </message>
    <message id="Encoding failed">
        <source></source>
        <translation>Error al codificar</translation>
    </message>
    <message id="Decoding failed">
        <source></source>
        <translation>Error al decodificar</translation>
    </message>
    <message id="Reading the file failed">
        <source></source>
        <translation>Error al leer el archivo</translation>
    </message>
    <message id="Google isn't configured.">
        <source></source>
        <translation>Google no está configurado.</translation>
    </message>
    <message id="Sign-in was cancelled or failed.">
        <source></source>
        <translation>El inicio de sesión se canceló o falló.</translation>
    </message>
    <message id="Couldn't get calendar access.">
        <source></source>
        <translation>No se pudo acceder al calendario.</translation>
    </message>
    <message id="Please reconnect your calendar.">
        <source></source>
        <translation>Vuelve a conectar tu calendario.</translation>
    </message>
    <message id="Couldn't load your calendar.">
        <source></source>
        <translation>No se pudo cargar tu calendario.</translation>
    </message>
    <message id="No transcript came back for this recording.">
        <source></source>
        <translation>No se recibió ninguna transcripción de esta grabación.</translation>
    </message>
    <message id="The live transcription ended before anything was heard.">
        <source></source>
        <translation>La transcripción en directo terminó antes de oír nada.</translation>
    </message>
    <message id="Ombrin was closed before the meeting was transcribed.">
        <source></source>
        <translation>Ombrin se cerró antes de transcribir la reunión.</translation>
    </message>
    <message id="Please check the link and try again.">
        <source></source>
        <translation>Comprueba el enlace e inténtalo de nuevo.</translation>
    </message>
    <message id="Couldn't generate a summary. Please try again.">
        <source></source>
        <translation>No se pudo generar un resumen. Inténtalo de nuevo.</translation>
    </message>
    <message id="Couldn't generate a summary. Check your connection and try again.">
        <source></source>
        <translation>No se pudo generar un resumen. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message id="The summary came back empty. Please try again.">
        <source></source>
        <translation>El resumen llegó vacío. Inténtalo de nuevo.</translation>
    </message>
    <message id="This video has no audio track to transcribe.">
        <source></source>
        <translation>Este vídeo no tiene pista de audio que transcribir.</translation>
    </message>
    <message id="Produced an empty audio file.">
        <source></source>
        <translation>El archivo de audio generado está vacío.</translation>
    </message>
    <message id="Export failed.">
        <source></source>
        <translation>Error al exportar.</translation>
    </message>
    <message id="Transcription failed: an unknown error occurred.">
        <source></source>
        <translation>La transcripción ha fallado: se produjo un error desconocido.</translation>
    </message>
    <message id="This import took too long. Click to try again.">
        <source></source>
        <translation>Esta importación tardó demasiado. Haz clic para intentarlo de nuevo.</translation>
    </message>
    <message id="Podcast transcription failed.">
        <source></source>
        <translation>La transcripción del pódcast ha fallado.</translation>
    </message>
    <message id="The audio file for this recording is missing, so it can't be transcribed again.">
        <source></source>
        <translation>Falta el archivo de audio de esta grabación, así que no se puede volver a transcribir.</translation>
    </message>
    <message id="Processing stopped when Ombrin closed. Click Try Again to transcribe it.">
        <source></source>
        <translation>El procesamiento se detuvo al cerrarse Ombrin. Haz clic en Reintentar para transcribirlo.</translation>
    </message>
    <message id="This recording was cut short when Ombrin closed. Click Try Again to transcribe it.">
        <source></source>
        <translation>Esta grabación se cortó al cerrarse Ombrin. Haz clic en Reintentar para transcribirla.</translation>
    </message>
    <message id="The audio output could not be opened.">
        <source></source>
        <translation>No se pudo abrir la salida de audio.</translation>
    </message>
    <message id="The connection closed before the server replied.">
        <source></source>
        <translation>La conexión se cerró antes de que respondiera el servidor.</translation>
    </message>
    <message id="The audio libraries do not match this program.">
        <source></source>
        <translation>Las bibliotecas de audio no corresponden a este programa.</translation>
    </message>
    <message id="The keyring is locked">
        <source></source>
        <translation>El llavero está bloqueado</translation>
    </message>
    <message id="Transcription failed: %1">
        <source></source>
        <translation>La transcripción ha fallado: %1</translation>
    </message>
    <message id="Server error (%1): %2">
        <source></source>
        <translation>Error del servidor (%1): %2</translation>
    </message>
    <message id="Failed to start recording: %1">
        <source></source>
        <translation>No se pudo iniciar la grabación: %1</translation>
    </message>
    <message id="The audio file could not be opened. %1">
        <source></source>
        <translation>No se pudo abrir el archivo de audio. %1</translation>
    </message>
    <message id="Couldn't extract audio from the video. %1">
        <source></source>
        <translation>No se pudo extraer el audio del vídeo. %1</translation>
    </message>
    <message id="Couldn’t export Word file. %1">
        <source></source>
        <translation>No se pudo exportar el archivo de Word. %1</translation>
    </message>
    <message id="Your recording was %1 — the limit is %2.">
        <source></source>
        <translation>Tu grabación duraba %1; el límite es %2.</translation>
    </message>
    <message id="The extracted audio is too large (%1 MB). The limit is 25 MB — try a shorter clip.">
        <source></source>
        <translation>El audio extraído es demasiado grande (%1 MB). El límite es de 25 MB: prueba con un fragmento más corto.</translation>
    </message>
    <message id="The file “%1” couldn’t be opened because there is no such file.">
        <source></source>
        <translation>No se pudo abrir el archivo «%1» porque no existe.</translation>
    </message>
    <message id="“%1” couldn’t be copied because an item with the same name already exists.">
        <source></source>
        <translation>No se pudo copiar «%1» porque ya existe un elemento con el mismo nombre.</translation>
    </message>
    <message id="“%1” couldn’t be copied: %2">
        <source></source>
        <translation>No se pudo copiar «%1»: %2</translation>
    </message>
    <message id="The file “%1” couldn’t be opened: %2">
        <source></source>
        <translation>No se pudo abrir el archivo «%1»: %2</translation>
    </message>
    <message id="The file “%1” couldn’t be read: %2">
        <source></source>
        <translation>No se pudo leer el archivo «%1»: %2</translation>
    </message>
    <message id="Could not write %1">
        <source></source>
        <translation>No se pudo escribir %1</translation>
    </message>
    <message id="The rewritten file could not replace the original (%1).">
        <source></source>
        <translation>El archivo reescrito no pudo sustituir al original (%1).</translation>
    </message>
    <message id="The audio libraries could not be loaded: %1">
        <source></source>
        <translation>No se pudieron cargar las bibliotecas de audio: %1</translation>
    </message>
    <message id="The audio output stopped (error %1).">
        <source></source>
        <translation>La salida de audio se detuvo (error %1).</translation>
    </message>
    <message id="The audio input could not be opened (error %1).">
        <source></source>
        <translation>No se pudo abrir la entrada de audio (error %1).</translation>
    </message>
    <message id="The file could not be opened as media (%1).">
        <source></source>
        <translation>No se pudo abrir el archivo como contenido multimedia (%1).</translation>
    </message>
    <message id="The file could not be read as media (%1).">
        <source></source>
        <translation>No se pudo leer el archivo como contenido multimedia (%1).</translation>
    </message>
    <message id="The audio's sample rate (%1 Hz) is not one audio uses.">
        <source></source>
        <translation>La frecuencia de muestreo del audio (%1 Hz) no es utilizable.</translation>
    </message>
    <message id="The server's reply is not valid JSON (%1).">
        <source></source>
        <translation>La respuesta del servidor no es un JSON válido (%1).</translation>
    </message>
    <message id="The microphone did not respond.">
        <source></source>
        <translation>El micrófono no respondió.</translation>
    </message>
    <message id="Couldn't open the web browser.">
        <source></source>
        <translation>No se pudo abrir el navegador web.</translation>
    </message>
    <message id="Couldn’t send your feedback. Please check your connection and try again.">
        <source></source>
        <translation>No se pudieron enviar tus comentarios. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message id="Couldn't send your report. Please check your connection and try again.">
        <source></source>
        <translation>No se pudo enviar tu informe. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message id="Unknown error">
        <source></source>
        <translation>Error desconocido</translation>
    </message>
    <message id="Your data has been deleted from our servers, but the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>Tus datos se han eliminado de nuestros servidores, pero las notas de este dispositivo no se pudieron eliminar. Siguen aquí. Inténtalo de nuevo.</translation>
    </message>
    <message id="Our servers did not accept this device's session, so the deletion there could not be confirmed, and the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>Nuestros servidores no aceptaron la sesión de este dispositivo, así que no se pudo confirmar la eliminación allí, y las notas de este dispositivo no se pudieron eliminar. Siguen aquí. Inténtalo de nuevo.</translation>
    </message>
    <message id="This device had no session with our servers, so nothing could be deleted there, and the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>Este dispositivo no tenía sesión en nuestros servidores, así que no se pudo eliminar nada allí, y las notas de este dispositivo no se pudieron eliminar. Siguen aquí. Inténtalo de nuevo.</translation>
    </message>
    <message id="Could not delete your data. Please check your internet connection and try again.&#xA;&#xA;(%1)">
        <source></source>
        <translation>No se pudieron eliminar tus datos. Comprueba tu conexión a Internet e inténtalo de nuevo.

(%1)</translation>
    </message>
    <message id="Not synced yet">
        <source></source>
        <translation>Aún sin sincronizar</translation>
    </message>
    <message id="Synced %1">
        <source></source>
        <translation>Sincronizado %1</translation>
    </message>
    <message id="Couldn’t create the text file.">
        <source></source>
        <translation>No se pudo crear el archivo de texto.</translation>
    </message>
    <message id="Couldn’t create the PDF.">
        <source></source>
        <translation>No se pudo crear el PDF.</translation>
    </message>
    <message id="%1 remaining (30 min limit)">
        <source></source>
        <translation>Quedan %1 (límite de 30 min)</translation>
    </message>
    <message id="This file has no audio to transcribe. It may be empty or not an audio file.">
        <source></source>
        <translation>Este archivo no tiene audio que transcribir. Puede que esté vacío o que no sea un archivo de audio.</translation>
    </message>
    <message id="No audio is coming from the microphone. What was recorded so far is kept — save it now, or wait for the microphone to respond.">
        <source></source>
        <translation>No llega audio del micrófono. Lo grabado hasta ahora se conserva: guárdalo ya o espera a que el micrófono responda.</translation>
    </message>
    <message id="NO AUDIO">
        <source></source>
        <translation>SIN AUDIO</translation>
    </message>
    <message id="End the recording?">
        <source></source>
        <translation>¿Terminar la grabación?</translation>
    </message>
    <message id="Closing Ombrin ends the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Al cerrar Ombrin termina la grabación en curso. ¿Guardar lo grabado o descartarlo?</translation>
    </message>
    <message id="Small Size">
        <source></source>
        <translation>Tamaño pequeño</translation>
    </message>
    <message id="Medium Size">
        <source></source>
        <translation>Tamaño mediano</translation>
    </message>
    <message id="Remove Widget">
        <source></source>
        <translation>Quitar widget</translation>
    </message>
    <message id="Close Now">
        <source></source>
        <translation>Cerrar ahora</translation>
    </message>
    <message id="Ombrin will close when the meeting is saved and the recording is transcribed.">
        <source></source>
        <translation>Ombrin se cerrará cuando la reunión esté guardada y la grabación transcrita.</translation>
    </message>
    <message id="Ombrin will close when the meeting is saved.">
        <source></source>
        <translation>Ombrin se cerrará cuando la reunión esté guardada.</translation>
    </message>
    <message id="Ombrin will close when the recording is transcribed.">
        <source></source>
        <translation>Ombrin se cerrará cuando la grabación esté transcrita.</translation>
    </message>
    <message id="End the meeting and the recording?">
        <source></source>
        <translation>¿Terminar la reunión y la grabación?</translation>
    </message>
    <message id="Closing Ombrin ends the meeting and the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Al cerrar Ombrin terminan la reunión y la grabación en curso. ¿Guardar lo grabado o descartarlo?</translation>
    </message>
    <message id="Leaving this screen ends the meeting in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Al salir de esta pantalla termina la reunión en curso. ¿Guardar lo grabado o descartarlo?</translation>
    </message>
    <message id="Leaving this screen ends the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Al salir de esta pantalla termina la grabación en curso. ¿Guardar lo grabado o descartarlo?</translation>
    </message>
    <message id="Your notes database couldn’t be opened and was reset. The old database was kept beside it as “%1”.">
        <source></source>
        <translation>No se pudo abrir tu base de datos de notas y se ha restablecido. La base de datos anterior se ha guardado al lado como «%1».</translation>
    </message>
    <message id="Aprox &lt; 1 min">
        <source></source>
        <translation>Aprox. &lt; 1 min</translation>
    </message>
    <message id="Enjoy Summary">
        <source></source>
        <translation>Ver resumen</translation>
    </message>
    <message id="a few minutes">
        <source></source>
        <translation>unos minutos</translation>
    </message>
    <message id="View Note">
        <source></source>
        <translation>Ver nota</translation>
    </message>
    <message id="Uploading...">
        <source></source>
        <translation>Subiendo…</translation>
    </message>
    <message id="Transcribing">
        <source></source>
        <translation>Transcribiendo</translation>
    </message>
    <message id="Identifying Speakers">
        <source></source>
        <translation>Identificando a los hablantes</translation>
    </message>
    <message id="Choosing best template">
        <source></source>
        <translation>Eligiendo la mejor plantilla</translation>
    </message>
    <message id="Summarizing">
        <source></source>
        <translation>Resumiendo</translation>
    </message>
    <message id="Finishing Up...">
        <source></source>
        <translation>Terminando…</translation>
    </message>
    <message id="Speaker">
        <source></source>
        <translation>Hablante</translation>
    </message>
    <message id="Speaker %1">
        <source></source>
        <translation>Hablante %1</translation>
    </message>
    <message id="The server refused the connection.">
        <source></source>
        <translation>El servidor rechazó la conexión.</translation>
    </message>
    <message id="A secure connection to the server could not be made.">
        <source></source>
        <translation>No se ha podido establecer una conexión segura con el servidor.</translation>
    </message>
    <message id="The internet connection appears to be offline.">
        <source></source>
        <translation>Parece que no hay conexión a internet.</translation>
    </message>
    <message id="The server “%1” could not be found. Check your internet connection.">
        <source></source>
        <translation>No se ha encontrado el servidor «%1». Comprueba tu conexión a internet.</translation>
    </message>
    <message id="Preparing audio…">
        <source></source>
        <translation>Preparando el audio…</translation>
    </message>
    <message id="Nothing was recorded: no sound came from the microphone. Check that it is connected, switched on and not muted, then try again.">
        <source></source>
        <translation>No se grabó nada: no llegó ningún sonido del micrófono. Comprueba que esté conectado, encendido y sin silenciar, y vuelve a intentarlo.</translation>
    </message>
    <message id="No microphone was found. Connect a microphone, or choose one as the input device in your desktop's sound settings, then try again.">
        <source></source>
        <translation>No se encontró ningún micrófono. Conecta un micrófono o elige uno como dispositivo de entrada en los ajustes de sonido de tu escritorio y vuelve a intentarlo.</translation>
    </message>
    <message id="Nothing was saved: the disk took none of the recording (it may be full). Free some space, then try again.">
        <source></source>
        <translation>No se guardó nada: el disco no aceptó nada de la grabación (puede que esté lleno). Libera algo de espacio y vuelve a intentarlo.</translation>
    </message>
    <message id="The disk stopped taking the recording (it may be full). What was saved until then is kept — save it now.">
        <source></source>
        <translation>El disco dejó de guardar la grabación (puede que esté lleno). Lo guardado hasta entonces se conserva: guárdalo ahora.</translation>
    </message>
    <message id="DISK ERROR">
        <source></source>
        <translation>ERROR DE DISCO</translation>
    </message>
    <message id="The disk did not take a new recording (it may be full or read-only).">
        <source></source>
        <translation>El disco no aceptó una nueva grabación (puede que esté lleno o sea de solo lectura).</translation>
    </message>
    <message id="Folder Name">
        <source></source>
        <translation>Nombre de la carpeta</translation>
    </message>
    <message id="NOT RECORDING">
        <source></source>
        <translation>SIN GRABAR</translation>
    </message>
    <message id="The audio of this recording was lost: it had not reached the disk when Ombrin closed.">
        <source></source>
        <translation>El audio de esta grabación se perdió: aún no había llegado al disco cuando Ombrin se cerró.</translation>
    </message>
    <message id="The conversion was stopped.">
        <source></source>
        <translation>La conversión se detuvo.</translation>
    </message>
    <message id="The disk took none of the meeting's audio (it may be full), and nothing more is recorded. Done saves the transcript so far, without audio.">
        <source></source>
        <translation>El disco no aceptó nada del audio de la reunión (puede que esté lleno) y ya no se graba nada más. «Listo» guarda la transcripción hasta ahora, sin audio.</translation>
    </message>
    <message id="Transcription failed — the audio was lost">
        <source></source>
        <translation>La transcripción ha fallado: se perdió el audio</translation>
    </message>
    <message id="Your recording is still being written to the disk. Keep Ombrin open until it is saved; transcription starts then.">
        <source></source>
        <translation>Tu grabación aún se está escribiendo en el disco. Mantén Ombrin abierto hasta que se guarde; entonces empezará la transcripción.</translation>
    </message>
    <message id="Ombrin is still finishing a recording on the disk. It will start as soon as the disk answers.">
        <source></source>
        <translation>Ombrin aún está terminando de guardar una grabación en el disco. Se abrirá en cuanto el disco responda.</translation>
    </message>
    <message id="Ombrin is already open but does not answer yet. It will come forward as soon as it does.">
        <source></source>
        <translation>Ombrin ya está abierto, pero todavía no responde. Aparecerá en cuanto responda.</translation>
    </message>
    <message id="Ombrin is still finishing a recording on the disk and could not start. Try again once the disk answers.">
        <source></source>
        <translation>Ombrin aún está terminando de guardar una grabación en el disco y no pudo abrirse. Vuelve a intentarlo cuando el disco responda.</translation>
    </message>
    <message id="Ombrin is already open but did not answer. Try again in a moment.">
        <source></source>
        <translation>Ombrin ya está abierto, pero no respondió. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message id="The copy was stopped.">
        <source></source>
        <translation>La copia se detuvo.</translation>
    </message>
    <message id="Ombrin will close when the recording is saved.">
        <source></source>
        <translation>Ombrin se cerrará cuando la grabación esté guardada.</translation>
    </message>
    <message id="The file “%1” changed while it was being sent.">
        <source></source>
        <translation>El archivo «%1» cambió mientras se enviaba.</translation>
    </message>
    <message id="Still being written to the disk…">
        <source></source>
        <translation>Aún se está escribiendo en el disco…</translation>
    </message>
    <message id="Ombrin is still closing. It will start as soon as it has closed.">
        <source></source>
        <translation>Ombrin aún se está cerrando. Se abrirá en cuanto termine de cerrarse.</translation>
    </message>
    <message id="Ombrin is still closing and could not start. Try again in a moment.">
        <source></source>
        <translation>Ombrin aún se está cerrando y no pudo abrirse. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message id="The audio after a damaged part of the file could not be read">
        <source></source>
        <translation>No se pudo leer el audio que sigue a una parte dañada del archivo</translation>
    </message>
    <message id="The file holds data that may be audio, but none of it could be read.">
        <source></source>
        <translation>El archivo contiene datos que pueden ser audio, pero no se pudo leer nada de ellos.</translation>
    </message>
</context>
</TS>
