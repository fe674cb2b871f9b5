<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="Ombrin">
        <source></source>
        <translation>Ombrin</translation>
    </message>
    <message id="Anything with a voice becomes a note.">
        <source></source>
        <translation>Tudo o que tem voz vira uma nota.</translation>
    </message>
    <message id="Continue with email">
        <source></source>
        <translation>Continuar com e-mail</translation>
    </message>
    <message id="Continue as guest">
        <source></source>
        <translation>Continuar como convidado</translation>
    </message>
    <message id="Privacy Policy">
        <source></source>
        <translation>Política de Privacidade</translation>
    </message>
    <message id="Change">
        <source></source>
        <translation>Alterar</translation>
    </message>
    <message id="What's your email?">
        <source></source>
        <translation>Qual é o seu e-mail?</translation>
    </message>
    <message id="We'll check if you already have an account or help you create one.">
        <source></source>
        <translation>Vamos verificar se você já tem uma conta ou ajudar você a criar uma.</translation>
    </message>
    <message id="Email address">
        <source></source>
        <translation>Endereço de e-mail</translation>
    </message>
    <message id="Enter your email">
        <source></source>
        <translation>Digite seu e-mail</translation>
    </message>
    <message id="Welcome — let's set&#xA;up your account">
        <source></source>
        <translation>Boas-vindas — vamos configurar
sua conta</translation>
    </message>
    <message id="First name">
        <source></source>
        <translation>Nome</translation>
    </message>
    <message id="Enter your first name">
        <source></source>
        <translation>Digite seu nome</translation>
    </message>
    <message id="Password">
        <source></source>
        <translation>Senha</translation>
    </message>
    <message id="We'll email you a 6-digit code to confirm this address.">
        <source></source>
        <translation>Vamos enviar um código de 6 dígitos por e-mail para confirmar este endereço.</translation>
    </message>
    <message id="Confirm your email">
        <source></source>
        <translation>Confirme seu e-mail</translation>
    </message>
    <message id="Your 6-digit code">
        <source></source>
        <translation>Seu código de 6 dígitos</translation>
    </message>
    <message id="Send a new code">
        <source></source>
        <translation>Enviar um novo código</translation>
    </message>
    <message id="Your Ombrin account is ready.">
        <source></source>
        <translation>Sua conta do Ombrin está pronta.</translation>
    </message>
    <message id="You can manage your account anytime in Settings.">
        <source></source>
        <translation>Você pode gerenciar sua conta a qualquer momento em Configurações.</translation>
    </message>
    <message id="Welcome back, %1">
        <source></source>
        <translation>Que bom ter você de volta, %1</translation>
    </message>
    <message id="Welcome back">
        <source></source>
        <translation>Que bom ter você de volta</translation>
    </message>
    <message id="You're all set, %1">
        <source></source>
        <translation>Tudo pronto, %1</translation>
    </message>
    <message id="Continue with Google">
        <source></source>
        <translation>Continuar com o Google</translation>
    </message>
    <message id="Continue conversation">
        <source></source>
        <translation>Continuar conversa</translation>
    </message>
    <message id="Send">
        <source></source>
        <translation>Enviar</translation>
    </message>
    <message id="New tool">
        <source></source>
        <translation>Nova ferramenta</translation>
    </message>
    <message id="AI Tools">
        <source></source>
        <translation>Ferramentas de IA</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Fechar</translation>
    </message>
    <message id="Clear conversation">
        <source></source>
        <translation>Limpar conversa</translation>
    </message>
    <message id="Ask anything about this transcript…">
        <source></source>
        <translation>Pergunte qualquer coisa sobre esta transcrição…</translation>
    </message>
    <message id="Star the actions you use most and they'll show up here.">
        <source></source>
        <translation>Marque com estrela as ações que você mais usa e elas aparecerão aqui.</translation>
    </message>
    <message id="More languages…">
        <source></source>
        <translation>Mais idiomas…</translation>
    </message>
    <message id="Create your own AI tool">
        <source></source>
        <translation>Crie sua própria ferramenta de IA</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>Editar</translation>
    </message>
    <message id="Remove from Favorites">
        <source></source>
        <translation>Remover dos Favoritos</translation>
    </message>
    <message id="Add to Favorites">
        <source></source>
        <translation>Adicionar aos Favoritos</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>Excluir</translation>
    </message>
    <message id="Delete “%1”?">
        <source></source>
        <translation>Excluir “%1”?</translation>
    </message>
    <message id="This can't be undone.">
        <source></source>
        <translation>Esta ação não pode ser desfeita.</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>Cancelar</translation>
    </message>
    <message id="Clear this conversation?">
        <source></source>
        <translation>Limpar esta conversa?</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>Limpar</translation>
    </message>
    <message id="More options">
        <source></source>
        <translation>Mais opções</translation>
    </message>
    <message id="Templates">
        <source></source>
        <translation>Modelos</translation>
    </message>
    <message id="Tell the AI exactly what to do with the transcript…">
        <source></source>
        <translation>Diga à IA exatamente o que fazer com a transcrição…</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Salvar</translation>
    </message>
    <message id="Edit AI Tool">
        <source></source>
        <translation>Editar ferramenta de IA</translation>
    </message>
    <message id="New AI Tool">
        <source></source>
        <translation>Nova ferramenta de IA</translation>
    </message>
    <message id="View Privacy Policy">
        <source></source>
        <translation>Ver Política de Privacidade</translation>
    </message>
    <message id="I Understand">
        <source></source>
        <translation>Entendi</translation>
    </message>
    <message id="How Ombrin Handles Your Audio">
        <source></source>
        <translation>Como o Ombrin trata seu áudio</translation>
    </message>
    <message id="To transcribe your voice and power AI features, Ombrin sends your audio recordings and transcripts to OpenAI for processing. Ombrin never sends your name, email, or account details along with your audio — and creating an account is optional. OpenAI does not use this data to train its models and deletes it within 30 days. Your notes are stored on your device, and you can delete all your data anytime in Settings.">
        <source></source>
        <translation>Para transcrever sua voz e oferecer os recursos de IA, o Ombrin envia suas gravações de áudio e transcrições para a OpenAI processar. O Ombrin nunca envia seu nome, e-mail ou dados da conta junto com o áudio — e criar uma conta é opcional. A OpenAI não usa esses dados para treinar seus modelos e os exclui em até 30 dias. Suas notas ficam armazenadas no seu dispositivo, e você pode excluir todos os seus dados a qualquer momento em Configurações.</translation>
    </message>
    <message id="Select a note">
        <source></source>
        <translation>Selecione uma nota</translation>
    </message>
    <message id="Choose a note from the list, or record something new.">
        <source></source>
        <translation>Escolha uma nota da lista ou grave algo novo.</translation>
    </message>
    <message id="Storage Problem">
        <source></source>
        <translation>Problema de armazenamento</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="How's Ombrin working for you?">
        <source></source>
        <translation>O que você está achando do Ombrin?</translation>
    </message>
    <message id="Loving it">
        <source></source>
        <translation>Estou adorando</translation>
    </message>
    <message id="Could be better">
        <source></source>
        <translation>Poderia ser melhor</translation>
    </message>
    <message id="Record">
        <source></source>
        <translation>Gravar</translation>
    </message>
    <message id="Quick voice note">
        <source></source>
        <translation>Nota de voz rápida</translation>
    </message>
    <message id="Live meeting">
        <source></source>
        <translation>Reunião ao vivo</translation>
    </message>
    <message id="Real-time transcript with speakers">
        <source></source>
        <translation>Transcrição ao vivo com falantes</translation>
    </message>
    <message id="Import">
        <source></source>
        <translation>Importar</translation>
    </message>
    <message id="Audio, video, podcasts &amp; links">
        <source></source>
        <translation>Áudio, vídeo, podcasts e links</translation>
    </message>
    <message id="Home">
        <source></source>
        <translation>Início</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>Configurações</translation>
    </message>
    <message id="Answer length">
        <source></source>
        <translation>Tamanho da resposta</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Copiar</translation>
    </message>
    <message id="Share">
        <source></source>
        <translation>Compartilhar</translation>
    </message>
    <message id="Conversation">
        <source></source>
        <translation>Conversa</translation>
    </message>
    <message id="Thinking...">
        <source></source>
        <translation>Pensando...</translation>
    </message>
    <message id="How can I help you?">
        <source></source>
        <translation>Como posso ajudar?</translation>
    </message>
    <message id="Error">
        <source></source>
        <translation>Erro</translation>
    </message>
    <message id="Something went wrong">
        <source></source>
        <translation>Algo deu errado</translation>
    </message>
    <message id="Clear conversation?">
        <source></source>
        <translation>Limpar a conversa?</translation>
    </message>
    <message id="This cannot be undone.">
        <source></source>
        <translation>Esta ação não pode ser desfeita.</translation>
    </message>
    <message id="Translate To">
        <source></source>
        <translation>Traduzir para</translation>
    </message>
    <message id="Auto-Detect Language">
        <source></source>
        <translation>Detectar idioma automaticamente</translation>
    </message>
    <message id="Preferred">
        <source></source>
        <translation>Preferidos</translation>
    </message>
    <message id="All Languages">
        <source></source>
        <translation>Todos os idiomas</translation>
    </message>
    <message id="Add to Ombrin">
        <source></source>
        <translation>Adicionar ao Ombrin</translation>
    </message>
    <message id="Coming soon">
        <source></source>
        <translation>Em breve</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>Hoje</translation>
    </message>
    <message id="Yesterday">
        <source></source>
        <translation>Ontem</translation>
    </message>
    <message id="All">
        <source></source>
        <translation>Todas</translation>
    </message>
    <message id="Edit Folder">
        <source></source>
        <translation>Editar pasta</translation>
    </message>
    <message id="Delete Folder">
        <source></source>
        <translation>Excluir pasta</translation>
    </message>
    <message id="e.g. Work Meetings">
        <source></source>
        <translation>ex.: Reuniões de trabalho</translation>
    </message>
    <message id="This video has no captions in your language. Choose one:">
        <source></source>
        <translation>Este vídeo não tem legendas no seu idioma. Escolha um:</translation>
    </message>
    <message id="This video doesn't have captions we can use. Try another video.">
        <source></source>
        <translation>Este vídeo não tem legendas que possamos usar. Tente outro vídeo.</translation>
    </message>
    <message id="Ombrin is busy right now. Please try again in a moment.">
        <source></source>
        <translation>O Ombrin está ocupado agora. Tente novamente em instantes.</translation>
    </message>
    <message id="This is taking longer than expected. Check your connection and try again.">
        <source></source>
        <translation>Está demorando mais do que o esperado. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message id="Couldn't reach Ombrin. Check your connection and try again.">
        <source></source>
        <translation>Não foi possível conectar ao Ombrin. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message id="Move to Folder">
        <source></source>
        <translation>Mover para pasta</translation>
    </message>
    <message id="All Notes">
        <source></source>
        <translation>Todas as notas</translation>
    </message>
    <message id="New Folder">
        <source></source>
        <translation>Nova pasta</translation>
    </message>
    <message id="%1 · %2">
        <source></source>
        <translation>%1 · %2</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>Voltar</translation>
    </message>
    <message id="Transcribing…">
        <source></source>
        <translation>Transcrevendo…</translation>
    </message>
    <message id="Transcribing… about a minute">
        <source></source>
        <translation>Transcrevendo… cerca de um minuto</translation>
    </message>
    <message id="Transcribing… a few minutes">
        <source></source>
        <translation>Transcrevendo… alguns minutos</translation>
    </message>
    <message id="Transcribing… this may take several minutes">
        <source></source>
        <translation>Transcrevendo… isso pode levar vários minutos</translation>
    </message>
    <message id="· Taking longer than usual…">
        <source></source>
        <translation>· Demorando mais que o normal…</translation>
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
        <translation>Pesquisar notas e transcrições</translation>
    </message>
    <message id="No recordings in this folder">
        <source></source>
        <translation>Nenhuma gravação nesta pasta</translation>
    </message>
    <message id="Move recordings here, or record a new one.">
        <source></source>
        <translation>Mova gravações para cá ou grave uma nova.</translation>
    </message>
    <message id="No recordings yet">
        <source></source>
        <translation>Nenhuma gravação ainda</translation>
    </message>
    <message id="Movies">
        <source></source>
        <translation>Vídeos</translation>
    </message>
    <message id="Audio">
        <source></source>
        <translation>Áudio</translation>
    </message>
    <message id="Upload video">
        <source></source>
        <translation>Enviar vídeo</translation>
    </message>
    <message id="Upload audio">
        <source></source>
        <translation>Enviar áudio</translation>
    </message>
    <message id="An unknown error occurred">
        <source></source>
        <translation>Ocorreu um erro desconhecido</translation>
    </message>
    <message id="Rename Note">
        <source></source>
        <translation>Renomear nota</translation>
    </message>
    <message id="Enter a new name for this note">
        <source></source>
        <translation>Digite um novo nome para esta nota</translation>
    </message>
    <message id="Note title">
        <source></source>
        <translation>Título da nota</translation>
    </message>
    <message id="Delete Folder?">
        <source></source>
        <translation>Excluir a pasta?</translation>
    </message>
    <message id="Notes in this folder will be moved to All Notes.">
        <source></source>
        <translation>As notas desta pasta serão movidas para Todas as notas.</translation>
    </message>
    <message id="Rename">
        <source></source>
        <translation>Renomear</translation>
    </message>
    <message id="Share as">
        <source></source>
        <translation>Compartilhar como</translation>
    </message>
    <message id="Copy Transcript">
        <source></source>
        <translation>Copiar transcrição</translation>
    </message>
    <message id="Reconnecting…">
        <source></source>
        <translation>Reconectando…</translation>
    </message>
    <message id="The connection dropped, so we're saving your meeting from the recording. Hang tight — nothing is lost.">
        <source></source>
        <translation>A conexão caiu, então estamos salvando sua reunião a partir da gravação. Aguarde — nada foi perdido.</translation>
    </message>
    <message id="Discard">
        <source></source>
        <translation>Descartar</translation>
    </message>
    <message id="Stop and save">
        <source></source>
        <translation>Parar e salvar</translation>
    </message>
    <message id="Listening…">
        <source></source>
        <translation>Ouvindo…</translation>
    </message>
    <message id="Start talking — the transcript will appear here, with each speaker labeled.">
        <source></source>
        <translation>Comece a falar — a transcrição aparecerá aqui, com cada participante identificado.</translation>
    </message>
    <message id="Couldn't start live transcription">
        <source></source>
        <translation>Não foi possível iniciar a transcrição ao vivo</translation>
    </message>
    <message id="Rename speaker">
        <source></source>
        <translation>Renomear participante</translation>
    </message>
    <message id="Name (e.g. Maya)">
        <source></source>
        <translation>Nome (ex.: Maya)</translation>
    </message>
    <message id="This name is used everywhere in this note.">
        <source></source>
        <translation>Este nome é usado em toda a nota.</translation>
    </message>
    <message id="Meeting">
        <source></source>
        <translation>Reunião</translation>
    </message>
    <message id="Couldn't join the meeting">
        <source></source>
        <translation>Não foi possível entrar na reunião</translation>
    </message>
    <message id="The transcript appears here once people start talking. Ombrin is visible in the participant list as “Ombrin Notetaker.”">
        <source></source>
        <translation>A transcrição aparece aqui assim que as pessoas começarem a falar. O Ombrin aparece na lista de participantes como “Ombrin Notetaker”.</translation>
    </message>
    <message id="Join">
        <source></source>
        <translation>Entrar</translation>
    </message>
    <message id="Connect Google Calendar">
        <source></source>
        <translation>Conectar o Google Agenda</translation>
    </message>
    <message id="Join a meeting">
        <source></source>
        <translation>Entrar em uma reunião</translation>
    </message>
    <message id="FROM YOUR CALENDAR">
        <source></source>
        <translation>DA SUA AGENDA</translation>
    </message>
    <message id="Loading your meetings…">
        <source></source>
        <translation>Carregando suas reuniões…</translation>
    </message>
    <message id="No upcoming meetings with a video link in the next 7 days.">
        <source></source>
        <translation>Nenhuma reunião com link de vídeo nos próximos 7 dias.</translation>
    </message>
    <message id="Disconnect calendar">
        <source></source>
        <translation>Desconectar agenda</translation>
    </message>
    <message id="OR PASTE A LINK">
        <source></source>
        <translation>OU COLE UM LINK</translation>
    </message>
    <message id="Join meeting">
        <source></source>
        <translation>Entrar na reunião</translation>
    </message>
    <message id="Ombrin joins as “Ombrin Notetaker” — everyone in the meeting can see it's there.">
        <source></source>
        <translation>O Ombrin entra como “Ombrin Notetaker” — todos na reunião podem ver que ele está lá.</translation>
    </message>
    <message id="Automatic">
        <source></source>
        <translation>Automático</translation>
    </message>
    <message id="Detect any language (recommended)">
        <source></source>
        <translation>Detectar qualquer idioma (recomendado)</translation>
    </message>
    <message id="Meeting languages">
        <source></source>
        <translation>Idiomas da reunião</translation>
    </message>
    <message id="Ombrin detects any language automatically — you don't need to know them in advance. Only if similar languages get mixed up (like Japanese and Chinese) does picking the ones you expect help keep them apart.">
        <source></source>
        <translation>O Ombrin detecta qualquer idioma automaticamente — você não precisa saber quais são com antecedência. Só quando idiomas parecidos se confundem (como japonês e chinês) vale a pena escolher os esperados para diferenciá-los.</translation>
    </message>
    <message id="OR PICK SPECIFIC LANGUAGES">
        <source></source>
        <translation>OU ESCOLHA IDIOMAS ESPECÍFICOS</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>Pausar</translation>
    </message>
    <message id="Play">
        <source></source>
        <translation>Reproduzir</translation>
    </message>
    <message id="Skip forward 15 seconds">
        <source></source>
        <translation>Avançar 15 segundos</translation>
    </message>
    <message id="Skip back 15 seconds">
        <source></source>
        <translation>Voltar 15 segundos</translation>
    </message>
    <message id="Regenerating…">
        <source></source>
        <translation>Gerando novamente…</translation>
    </message>
    <message id="Generating summary…">
        <source></source>
        <translation>Gerando resumo…</translation>
    </message>
    <message id="Playback speed">
        <source></source>
        <translation>Velocidade de reprodução</translation>
    </message>
    <message id="Share or export">
        <source></source>
        <translation>Compartilhar ou exportar</translation>
    </message>
    <message id="Actions">
        <source></source>
        <translation>Ações</translation>
    </message>
    <message id="Copy Summary">
        <source></source>
        <translation>Copiar resumo</translation>
    </message>
    <message id="Copy Translation">
        <source></source>
        <translation>Copiar tradução</translation>
    </message>
    <message id="Delete Note">
        <source></source>
        <translation>Excluir nota</translation>
    </message>
    <message id="Tools">
        <source></source>
        <translation>Ferramentas</translation>
    </message>
    <message id="It is safe to leave. We'll notify you when it's ready.">
        <source></source>
        <translation>Você pode sair. Vamos avisar quando estiver pronto.</translation>
    </message>
    <message id="Transcription failed">
        <source></source>
        <translation>A transcrição falhou</translation>
    </message>
    <message id="Your audio is saved.">
        <source></source>
        <translation>Seu áudio está salvo.</translation>
    </message>
    <message id="Try Again">
        <source></source>
        <translation>Tentar novamente</translation>
    </message>
    <message id="Length">
        <source></source>
        <translation>Tamanho</translation>
    </message>
    <message id="Regenerate">
        <source></source>
        <translation>Gerar novamente</translation>
    </message>
    <message id="Preparing your summary…">
        <source></source>
        <translation>Preparando seu resumo…</translation>
    </message>
    <message id="No summary yet">
        <source></source>
        <translation>Ainda sem resumo</translation>
    </message>
    <message id="Generate an AI summary of this note.">
        <source></source>
        <translation>Gere um resumo desta nota com IA.</translation>
    </message>
    <message id="Generate Summary">
        <source></source>
        <translation>Gerar resumo</translation>
    </message>
    <message id="Translate">
        <source></source>
        <translation>Traduzir</translation>
    </message>
    <message id="Transcript">
        <source></source>
        <translation>Transcrição</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>Concluído</translation>
    </message>
    <message id="Ask AI about this transcript…">
        <source></source>
        <translation>Pergunte à IA sobre esta transcrição…</translation>
    </message>
    <message id="Ask AI about this transcript">
        <source></source>
        <translation>Perguntar à IA sobre esta transcrição</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Continuar</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>Pular</translation>
    </message>
    <message id="now">
        <source></source>
        <translation>agora</translation>
    </message>
    <message id="Your note is ready — “Launch Planning”">
        <source></source>
        <translation>Sua nota está pronta — “Planejamento do lançamento”</translation>
    </message>
    <message id="Enable notifications">
        <source></source>
        <translation>Ativar notificações</translation>
    </message>
    <message id="Not now">
        <source></source>
        <translation>Agora não</translation>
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
        <translation>Obter ajuda</translation>
    </message>
    <message id="Include your Device ID when contacting support — it helps us find your data without any personal info.">
        <source></source>
        <translation>Inclua seu ID do dispositivo ao contatar o suporte — ele nos ajuda a encontrar seus dados sem nenhuma informação pessoal.</translation>
    </message>
    <message id="Contact support">
        <source></source>
        <translation>Falar com o suporte</translation>
    </message>
    <message id="Device ID">
        <source></source>
        <translation>ID do dispositivo</translation>
    </message>
    <message id="Legal">
        <source></source>
        <translation>Jurídico</translation>
    </message>
    <message id="Terms of Service">
        <source></source>
        <translation>Termos de Serviço</translation>
    </message>
    <message id="Quality">
        <source></source>
        <translation>Qualidade</translation>
    </message>
    <message id="Behavior">
        <source></source>
        <translation>Comportamento</translation>
    </message>
    <message id="Haptic Feedback">
        <source></source>
        <translation>Feedback tátil</translation>
    </message>
    <message id="Vibrate on record start/stop">
        <source></source>
        <translation>Vibrar ao iniciar/parar a gravação</translation>
    </message>
    <message id="Delete Everything">
        <source></source>
        <translation>Excluir tudo</translation>
    </message>
    <message id="Share Ombrin">
        <source></source>
        <translation>Compartilhar o Ombrin</translation>
    </message>
    <message id="Rate Ombrin">
        <source></source>
        <translation>Avaliar o Ombrin</translation>
    </message>
    <message id="Preferences">
        <source></source>
        <translation>Preferências</translation>
    </message>
    <message id="Theme">
        <source></source>
        <translation>Tema</translation>
    </message>
    <message id="App Language">
        <source></source>
        <translation>Idioma do app</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>Idioma</translation>
    </message>
    <message id="Summary language">
        <source></source>
        <translation>Idioma do resumo</translation>
    </message>
    <message id="Data">
        <source></source>
        <translation>Dados</translation>
    </message>
    <message id="Recording">
        <source></source>
        <translation>Gravação</translation>
    </message>
    <message id="Storage">
        <source></source>
        <translation>Armazenamento</translation>
    </message>
    <message id="Support">
        <source></source>
        <translation>Suporte</translation>
    </message>
    <message id="Share feedback">
        <source></source>
        <translation>Enviar feedback</translation>
    </message>
    <message id="Report a bug">
        <source></source>
        <translation>Relatar um bug</translation>
    </message>
    <message id="Help Center">
        <source></source>
        <translation>Central de Ajuda</translation>
    </message>
    <message id="Account">
        <source></source>
        <translation>Conta</translation>
    </message>
    <message id="Permanently removes all your notes, transcripts, and usage history from this device and our servers. This cannot be undone. Your Device ID for support requests is in Help Center.">
        <source></source>
        <translation>Remove permanentemente todas as suas notas, transcrições e histórico de uso deste dispositivo e dos nossos servidores. Esta ação não pode ser desfeita. Seu ID do dispositivo para pedidos de suporte está na Central de Ajuda.</translation>
    </message>
    <message id="Delete All My Data">
        <source></source>
        <translation>Excluir todos os meus dados</translation>
    </message>
    <message id="Back up &amp; sync notes">
        <source></source>
        <translation>Backup e sincronização das notas</translation>
    </message>
    <message id="Transcripts and summaries only — audio stays on this device">
        <source></source>
        <translation>Somente transcrições e resumos — o áudio fica neste dispositivo</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>Sincronizando…</translation>
    </message>
    <message id="Sync Now">
        <source></source>
        <translation>Sincronizar agora</translation>
    </message>
    <message id="Sign out of Ombrin?">
        <source></source>
        <translation>Sair do Ombrin?</translation>
    </message>
    <message id="Your notes stay on this device. This device continues as a guest.">
        <source></source>
        <translation>Suas notas ficam neste dispositivo. Este dispositivo continua como convidado.</translation>
    </message>
    <message id="Sign Out">
        <source></source>
        <translation>Sair</translation>
    </message>
    <message id="Delete all your data?">
        <source></source>
        <translation>Excluir todos os seus dados?</translation>
    </message>
    <message id="This will permanently delete:&#xA;&#xA;• All your notes and transcripts on this device&#xA;• Your anonymous account and usage history on our servers&#xA;&#xA;This cannot be undone.">
        <source></source>
        <translation>Isto excluirá permanentemente:

• Todas as suas notas e transcrições neste dispositivo
• Sua conta anônima e seu histórico de uso em nossos servidores

Esta ação não pode ser desfeita.</translation>
    </message>
    <message id="Data Deleted">
        <source></source>
        <translation>Dados excluídos</translation>
    </message>
    <message id="Could Not Delete">
        <source></source>
        <translation>Não foi possível excluir</translation>
    </message>
    <message id="Link Copied">
        <source></source>
        <translation>Link copiado</translation>
    </message>
    <message id="The Ombrin web address is on the clipboard. Paste it anywhere to share it.">
        <source></source>
        <translation>O endereço do Ombrin está na área de transferência. Cole onde quiser para compartilhar.</translation>
    </message>
    <message id="The language your AI summaries are written in. “Match recording” uses whatever language was spoken or imported — pick a specific language to always get summaries in it.">
        <source></source>
        <translation>O idioma em que seus resumos de IA são escritos. “Igual à gravação” usa o idioma falado ou importado — escolha um idioma específico para sempre receber resumos nele.</translation>
    </message>
    <message id="Sync Theme">
        <source></source>
        <translation>Sincronizar tema</translation>
    </message>
    <message id="Sync your theme across devices">
        <source></source>
        <translation>Sincronize seu tema entre dispositivos</translation>
    </message>
    <message id="Dark Mode">
        <source></source>
        <translation>Modo escuro</translation>
    </message>
    <message id="Use a dark appearance for Ombrin">
        <source></source>
        <translation>Usar aparência escura no Ombrin</translation>
    </message>
    <message id="Search languages">
        <source></source>
        <translation>Pesquisar idiomas</translation>
    </message>
    <message id="Share AI Result">
        <source></source>
        <translation>Compartilhar resultado da IA</translation>
    </message>
    <message id="Generating Word file…">
        <source></source>
        <translation>Gerando arquivo do Word…</translation>
    </message>
    <message id="Export Failed">
        <source></source>
        <translation>Falha na exportação</translation>
    </message>
    <message id="Save As…">
        <source></source>
        <translation>Salvar como…</translation>
    </message>
    <message id="Open With Default App">
        <source></source>
        <translation>Abrir com o app padrão</translation>
    </message>
    <message id="%n messages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n mensagem</numerusform>
            <numerusform>%n mensagens</numerusform>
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
        <translation>Resumo</translation>
    </message>
    <message id="Rewrite">
        <source></source>
        <translation>Reescrever</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>Perguntar</translation>
    </message>
    <message id="Custom">
        <source></source>
        <translation>Personalizadas</translation>
    </message>
    <message id="Click + to add instructions">
        <source></source>
        <translation>Clique em + para adicionar instruções</translation>
    </message>
    <message id="Professional">
        <source></source>
        <translation>Profissional</translation>
    </message>
    <message id="Polished and work-ready">
        <source></source>
        <translation>Caprichado e pronto para o trabalho</translation>
    </message>
    <message id="Casual">
        <source></source>
        <translation>Casual</translation>
    </message>
    <message id="Relaxed and conversational">
        <source></source>
        <translation>Descontraído e coloquial</translation>
    </message>
    <message id="Concise">
        <source></source>
        <translation>Conciso</translation>
    </message>
    <message id="Brief, no fluff">
        <source></source>
        <translation>Breve, sem enrolação</translation>
    </message>
    <message id="Descriptive">
        <source></source>
        <translation>Descritivo</translation>
    </message>
    <message id="Rich and detailed">
        <source></source>
        <translation>Rico e detalhado</translation>
    </message>
    <message id="Technical">
        <source></source>
        <translation>Técnico</translation>
    </message>
    <message id="Precise and domain-accurate">
        <source></source>
        <translation>Preciso e fiel à área</translation>
    </message>
    <message id="Formal email">
        <source></source>
        <translation>E-mail formal</translation>
    </message>
    <message id="Email-ready and formal">
        <source></source>
        <translation>Formal e pronto para enviar</translation>
    </message>
    <message id="Academic">
        <source></source>
        <translation>Acadêmico</translation>
    </message>
    <message id="Scholarly and structured">
        <source></source>
        <translation>Erudito e estruturado</translation>
    </message>
    <message id="Journal">
        <source></source>
        <translation>Diário</translation>
    </message>
    <message id="Reflective, first-person">
        <source></source>
        <translation>Reflexivo, em primeira pessoa</translation>
    </message>
    <message id="Social post">
        <source></source>
        <translation>Post para redes sociais</translation>
    </message>
    <message id="Punchy and shareable">
        <source></source>
        <translation>Impactante e compartilhável</translation>
    </message>
    <message id="Formal and precise">
        <source></source>
        <translation>Formal e preciso</translation>
    </message>
    <message id="Medical">
        <source></source>
        <translation>Médico</translation>
    </message>
    <message id="Clinical and precise">
        <source></source>
        <translation>Clínico e preciso</translation>
    </message>
    <message id="Quick summary">
        <source></source>
        <translation>Resumo rápido</translation>
    </message>
    <message id="A few tight sentences">
        <source></source>
        <translation>Algumas frases objetivas</translation>
    </message>
    <message id="Detailed">
        <source></source>
        <translation>Detalhado</translation>
    </message>
    <message id="Full breakdown by topic">
        <source></source>
        <translation>Análise completa por tema</translation>
    </message>
    <message id="Bullet points">
        <source></source>
        <translation>Tópicos</translation>
    </message>
    <message id="Key points as a list">
        <source></source>
        <translation>Pontos principais em lista</translation>
    </message>
    <message id="Meeting minutes">
        <source></source>
        <translation>Ata da reunião</translation>
    </message>
    <message id="Ready-to-send follow-up">
        <source></source>
        <translation>Follow-up pronto para enviar</translation>
    </message>
    <message id="Action items">
        <source></source>
        <translation>Itens de ação</translation>
    </message>
    <message id="Tasks and commitments">
        <source></source>
        <translation>Tarefas e compromissos</translation>
    </message>
    <message id="Rephrase">
        <source></source>
        <translation>Reformular</translation>
    </message>
    <message id="Same meaning, fresh wording">
        <source></source>
        <translation>Mesmo sentido, novas palavras</translation>
    </message>
    <message id="Add structure">
        <source></source>
        <translation>Estruturar</translation>
    </message>
    <message id="Headings and sections">
        <source></source>
        <translation>Títulos e seções</translation>
    </message>
    <message id="Professional tone">
        <source></source>
        <translation>Tom profissional</translation>
    </message>
    <message id="Polished and formal">
        <source></source>
        <translation>Caprichado e formal</translation>
    </message>
    <message id="Fix grammar">
        <source></source>
        <translation>Corrigir gramática</translation>
    </message>
    <message id="Clean up errors only">
        <source></source>
        <translation>Corrigir apenas os erros</translation>
    </message>
    <message id="Simplify">
        <source></source>
        <translation>Simplificar</translation>
    </message>
    <message id="Plainer, easier to read">
        <source></source>
        <translation>Mais simples e fácil de ler</translation>
    </message>
    <message id="e.g. Weekly Recap">
        <source></source>
        <translation>ex.: Resumo semanal</translation>
    </message>
    <message id="NAME">
        <source></source>
        <translation>NOME</translation>
    </message>
    <message id="What this tool does">
        <source></source>
        <translation>O que esta ferramenta faz</translation>
    </message>
    <message id="DESCRIPTION (OPTIONAL)">
        <source></source>
        <translation>DESCRIÇÃO (OPCIONAL)</translation>
    </message>
    <message id="ADD INSTRUCTIONS">
        <source></source>
        <translation>ADICIONAR INSTRUÇÕES</translation>
    </message>
    <message id="WRITING STYLE (OPTIONAL)">
        <source></source>
        <translation>ESTILO DE ESCRITA (OPCIONAL)</translation>
    </message>
    <message id="Match recording">
        <source></source>
        <translation>Igual à gravação</translation>
    </message>
    <message id="Shortest">
        <source></source>
        <translation>Mínimo</translation>
    </message>
    <message id="Short">
        <source></source>
        <translation>Curto</translation>
    </message>
    <message id="Medium">
        <source></source>
        <translation>Médio</translation>
    </message>
    <message id="Long">
        <source></source>
        <translation>Longo</translation>
    </message>
    <message id="Longest">
        <source></source>
        <translation>Máximo</translation>
    </message>
    <message id="Capture live audio now">
        <source></source>
        <translation>Capture áudio ao vivo agora</translation>
    </message>
    <message id="Live transcript with speakers">
        <source></source>
        <translation>Transcrição ao vivo com os participantes</translation>
    </message>
    <message id="Voice memos, meetings, m4a, mp3…">
        <source></source>
        <translation>Memos de voz, reuniões, m4a, mp3…</translation>
    </message>
    <message id="We'll pull the audio track out">
        <source></source>
        <translation>Vamos extrair a faixa de áudio</translation>
    </message>
    <message id="Import podcast">
        <source></source>
        <translation>Importar podcast</translation>
    </message>
    <message id="Search any show &amp; episode">
        <source></source>
        <translation>Pesquise qualquer programa e episódio</translation>
    </message>
    <message id="Video link">
        <source></source>
        <translation>Link de vídeo</translation>
    </message>
    <message id="Paste a URL, get the transcript">
        <source></source>
        <translation>Cole uma URL e receba a transcrição</translation>
    </message>
    <message id="ICON">
        <source></source>
        <translation>ÍCONE</translation>
    </message>
    <message id="COLOR">
        <source></source>
        <translation>COR</translation>
    </message>
    <message id="Import from Video">
        <source></source>
        <translation>Importar de vídeo</translation>
    </message>
    <message id="Import from Podcast">
        <source></source>
        <translation>Importar de podcast</translation>
    </message>
    <message id="Paste a video link. We'll pull its captions and turn them into a note — the video needs to have captions.">
        <source></source>
        <translation>Cole um link de vídeo. Vamos pegar as legendas e transformá-las em uma nota — o vídeo precisa ter legendas.</translation>
    </message>
    <message id="Paste an Apple Podcasts episode link or an RSS feed URL. We'll transcribe it in the background — the note appears now and fills in when it's ready.">
        <source></source>
        <translation>Cole o link de um episódio do Apple Podcasts ou a URL de um feed RSS. Vamos transcrever em segundo plano — a nota aparece agora e é preenchida quando estiver pronta.</translation>
    </message>
    <message id="VIDEO LINK">
        <source></source>
        <translation>LINK DO VÍDEO</translation>
    </message>
    <message id="PODCAST URL">
        <source></source>
        <translation>URL DO PODCAST</translation>
    </message>
    <message id="Too many imports right now. Please try again in a moment.">
        <source></source>
        <translation>Muitas importações no momento. Tente novamente em instantes.</translation>
    </message>
    <message id="We couldn't find that video. Check the link and try again.">
        <source></source>
        <translation>Não encontramos esse vídeo. Verifique o link e tente novamente.</translation>
    </message>
    <message id="Something went wrong. Please try again in a moment.">
        <source></source>
        <translation>Algo deu errado. Tente novamente em instantes.</translation>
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
        <translation>Mais</translation>
    </message>
    <message id="Transcription failed — click to retry">
        <source></source>
        <translation>A transcrição falhou — clique para tentar novamente</translation>
    </message>
    <message id="Click the record button, or import audio or video above.">
        <source></source>
        <translation>Clique no botão de gravar ou importe áudio ou vídeo acima.</translation>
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
        <translation>PAUSADO</translation>
    </message>
    <message id="RECORDING">
        <source></source>
        <translation>GRAVANDO</translation>
    </message>
    <message id="Saving…">
        <source></source>
        <translation>Salvando…</translation>
    </message>
    <message id="Joining the meeting…">
        <source></source>
        <translation>Entrando na reunião…</translation>
    </message>
    <message id="Waiting to be let in…">
        <source></source>
        <translation>Aguardando autorização para entrar…</translation>
    </message>
    <message id="In the meeting — taking notes">
        <source></source>
        <translation>Na reunião — fazendo anotações</translation>
    </message>
    <message id="Meeting ended">
        <source></source>
        <translation>Reunião encerrada</translation>
    </message>
    <message id="Couldn't join">
        <source></source>
        <translation>Não foi possível entrar</translation>
    </message>
    <message id="Save &amp; close">
        <source></source>
        <translation>Salvar e fechar</translation>
    </message>
    <message id="Leave &amp; save">
        <source></source>
        <translation>Sair e salvar</translation>
    </message>
    <message id="See your upcoming meetings here and join with one click.">
        <source></source>
        <translation>Veja aqui suas próximas reuniões e entre com um clique.</translation>
    </message>
    <message id="AI Chat">
        <source></source>
        <translation>Chat com IA</translation>
    </message>
    <message id="Paragraph">
        <source></source>
        <translation>Parágrafo</translation>
    </message>
    <message id="Bullets">
        <source></source>
        <translation>Tópicos</translation>
    </message>
    <message id="Quick sync — where are we on the launch?">
        <source></source>
        <translation>Alinhamento rápido — como está o lançamento?</translation>
    </message>
    <message id="Design's done. Shipping the build tonight.">
        <source></source>
        <translation>O design está pronto. Vamos publicar a build hoje à noite.</translation>
    </message>
    <message id="I'll take the release notes.">
        <source></source>
        <translation>Eu fico com as notas da versão.</translation>
    </message>
    <message id="Launch Planning — Sprint 12">
        <source></source>
        <translation>Planejamento do lançamento — Sprint 12</translation>
    </message>
    <message id="confirm launch date with the team">
        <source></source>
        <translation>confirmar a data de lançamento com a equipe</translation>
    </message>
    <message id="ship tonight's build to TestFlight">
        <source></source>
        <translation>publicar a build de hoje à noite no TestFlight</translation>
    </message>
    <message id="draft release notes by Friday">
        <source></source>
        <translation>rascunhar as notas da versão até sexta</translation>
    </message>
    <message id="book the launch retro for Tuesday">
        <source></source>
        <translation>marcar a retro do lançamento para terça</translation>
    </message>
    <message id="share the pricing update with sales">
        <source></source>
        <translation>compartilhar a atualização de preços com vendas</translation>
    </message>
    <message id="Summary, action items, and a chat-able transcript — from recordings, podcasts, files, or links. In 70+ languages.">
        <source></source>
        <translation>Resumo, itens de ação e uma transcrição para conversar — a partir de gravações, podcasts, arquivos ou links. Em mais de 70 idiomas.</translation>
    </message>
    <message id="App Store search">
        <source></source>
        <translation>Busca em loja de apps</translation>
    </message>
    <message id="Friend or colleague">
        <source></source>
        <translation>Amigo ou colega</translation>
    </message>
    <message id="Google / web search">
        <source></source>
        <translation>Google / busca na web</translation>
    </message>
    <message id="Podcast or newsletter">
        <source></source>
        <translation>Podcast ou newsletter</translation>
    </message>
    <message id="Somewhere else">
        <source></source>
        <translation>Outro lugar</translation>
    </message>
    <message id="Meetings &amp; work">
        <source></source>
        <translation>Reuniões e trabalho</translation>
    </message>
    <message id="Lectures &amp; study">
        <source></source>
        <translation>Aulas e estudos</translation>
    </message>
    <message id="Interviews">
        <source></source>
        <translation>Entrevistas</translation>
    </message>
    <message id="Podcasts">
        <source></source>
        <translation>Podcasts</translation>
    </message>
    <message id="Ideas &amp; voice memos">
        <source></source>
        <translation>Ideias e memos de voz</translation>
    </message>
    <message id="Content creation">
        <source></source>
        <translation>Criação de conteúdo</translation>
    </message>
    <message id="Journaling &amp; personal">
        <source></source>
        <translation>Diário e uso pessoal</translation>
    </message>
    <message id="Something else">
        <source></source>
        <translation>Outra coisa</translation>
    </message>
    <message id="This helps us make Ombrin better for you.">
        <source></source>
        <translation>Isso nos ajuda a melhorar o Ombrin para você.</translation>
    </message>
    <message id="Transcription keeps working after you leave the app. One quiet ping when your note is done — no marketing, ever.">
        <source></source>
        <translation>A transcrição continua depois que você sai do app. Um aviso discreto quando a nota estiver pronta — nunca marketing.</translation>
    </message>
    <message id="Sign in">
        <source></source>
        <translation>Entrar</translation>
    </message>
    <message id="Waiting for the browser…">
        <source></source>
        <translation>Aguardando o navegador…</translation>
    </message>
    <message id="You're signed in. You can close this tab and return to Ombrin.">
        <source></source>
        <translation>Você entrou. Pode fechar esta aba e voltar ao Ombrin.</translation>
    </message>
    <message id="This sign-in link doesn't belong to a running sign-in.">
        <source></source>
        <translation>Este link de login não pertence a um login em andamento.</translation>
    </message>
    <message id="It is safe to leave. We'll notify you when processing is complete (%1).">
        <source></source>
        <translation>Você pode sair. Vamos avisar quando o processamento terminar (%1).</translation>
    </message>
    <message id="Leave — keep processing in the background">
        <source></source>
        <translation>Sair — continuar processando em segundo plano</translation>
    </message>
    <message id="All done!">
        <source></source>
        <translation>Tudo pronto!</translation>
    </message>
    <message id="Your summary and transcript are ready!">
        <source></source>
        <translation>Seu resumo e sua transcrição estão prontos!</translation>
    </message>
    <message id="Listening — your transcript will appear here when you finish">
        <source></source>
        <translation>Ouvindo — sua transcrição aparecerá aqui quando você terminar</translation>
    </message>
    <message id="New Note">
        <source></source>
        <translation>Nova nota</translation>
    </message>
    <message id="Paused">
        <source></source>
        <translation>Pausado</translation>
    </message>
    <message id="Click the mic to start recording">
        <source></source>
        <translation>Clique no microfone para começar a gravar</translation>
    </message>
    <message id="Resume">
        <source></source>
        <translation>Retomar</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Parar</translation>
    </message>
    <message id="Microphone lost">
        <source></source>
        <translation>Microfone desconectado</translation>
    </message>
    <message id="Save Recording">
        <source></source>
        <translation>Salvar gravação</translation>
    </message>
    <message id="Not Now">
        <source></source>
        <translation>Agora não</translation>
    </message>
    <message id="Recording stopped">
        <source></source>
        <translation>Gravação interrompida</translation>
    </message>
    <message id="Recording reached the 30-minute limit and is now processing.">
        <source></source>
        <translation>A gravação atingiu o limite de 30 minutos e está sendo processada.</translation>
    </message>
    <message id="Follow the system's language">
        <source></source>
        <translation>Seguir o idioma do sistema</translation>
    </message>
    <message id="Choose the language Ombrin's screens appear in. This is separate from your system's language and from the transcription language.">
        <source></source>
        <translation>Escolha o idioma das telas do Ombrin. Ele é independente do idioma do sistema e do idioma da transcrição.</translation>
    </message>
    <message id="Help us make Ombrin better">
        <source></source>
        <translation>Ajude a melhorar o Ombrin</translation>
    </message>
    <message id="We take your experience seriously and read every message. Whatever would make Ombrin work better for you - an idea, a frustration, a wish - we want to hear it.">
        <source></source>
        <translation>Levamos sua experiência a sério e lemos todas as mensagens. O que quer que faça o Ombrin funcionar melhor para você — uma ideia, uma frustração, um desejo —, queremos saber.</translation>
    </message>
    <message id="Your feedback">
        <source></source>
        <translation>Seu feedback</translation>
    </message>
    <message id="Tell us in your own words - the more specific, the more it helps.">
        <source></source>
        <translation>Conte com suas palavras — quanto mais específico, mais ajuda.</translation>
    </message>
    <message id="Send feedback">
        <source></source>
        <translation>Enviar feedback</translation>
    </message>
    <message id="Your app version and device info are attached automatically - no personal data.">
        <source></source>
        <translation>A versão do app e as informações do dispositivo são anexadas automaticamente — sem dados pessoais.</translation>
    </message>
    <message id="Thanks - we got it">
        <source></source>
        <translation>Obrigado — recebemos</translation>
    </message>
    <message id="We read every message. Your feedback shapes what we build next.">
        <source></source>
        <translation>Lemos todas as mensagens. Seu feedback define o que construímos a seguir.</translation>
    </message>
    <message id="What went wrong?">
        <source></source>
        <translation>O que deu errado?</translation>
    </message>
    <message id="Pick what best describes it — or choose “Something else” and tell us in your own words.">
        <source></source>
        <translation>Escolha o que melhor descreve — ou escolha “Outra coisa” e conte com suas palavras.</translation>
    </message>
    <message id="Details (optional)">
        <source></source>
        <translation>Detalhes (opcional)</translation>
    </message>
    <message id="Describe what happened — and the steps to reproduce it, if you can.">
        <source></source>
        <translation>Descreva o que aconteceu — e os passos para reproduzir, se puder.</translation>
    </message>
    <message id="Send report">
        <source></source>
        <translation>Enviar relatório</translation>
    </message>
    <message id="Your app version and device info are attached automatically to help us debug — no personal data.">
        <source></source>
        <translation>A versão do app e as informações do dispositivo são anexadas automaticamente para nos ajudar a depurar — sem dados pessoais.</translation>
    </message>
    <message id="Thanks — we got it">
        <source></source>
        <translation>Obrigado — recebemos</translation>
    </message>
    <message id="We read every report. If we need more detail, we'll reach out.">
        <source></source>
        <translation>Lemos todos os relatórios. Se precisarmos de mais detalhes, entraremos em contato.</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>Detalhes</translation>
    </message>
    <message id="Smaller files, good for voice memos">
        <source></source>
        <translation>Arquivos menores, bons para memos de voz</translation>
    </message>
    <message id="Balanced quality &amp; size (recommended)">
        <source></source>
        <translation>Equilíbrio entre qualidade e tamanho (recomendado)</translation>
    </message>
    <message id="Best quality, larger files">
        <source></source>
        <translation>Melhor qualidade, arquivos maiores</translation>
    </message>
    <message id="Your data has been deleted. The app will restart fresh.">
        <source></source>
        <translation>Seus dados foram excluídos. O app vai recomeçar do zero.</translation>
    </message>
    <message id="Your data has been deleted from this device. Our servers did not accept this device's session, so the deletion there could not be confirmed. The app will restart fresh.">
        <source></source>
        <translation>Seus dados foram excluídos deste dispositivo. Nossos servidores não aceitaram a sessão deste dispositivo, então não foi possível confirmar a exclusão lá. O app vai recomeçar do zero.</translation>
    </message>
    <message id="Your data has been deleted from this device. This device had no session with our servers, so nothing could be deleted there. The app will restart fresh.">
        <source></source>
        <translation>Seus dados foram excluídos deste dispositivo. Este dispositivo não tinha sessão com nossos servidores, então nada pôde ser excluído lá. O app vai recomeçar do zero.</translation>
    </message>
    <message id="High">
        <source></source>
        <translation>Alta</translation>
    </message>
    <message id="Auto-detect">
        <source></source>
        <translation>Detecção automática</translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>Padrão</translation>
    </message>
    <message id="Ultra">
        <source></source>
        <translation>Ultra</translation>
    </message>
    <message id="Version %1 (%2)">
        <source></source>
        <translation>Versão %1 (%2)</translation>
    </message>
    <message id="Welcome">
        <source></source>
        <translation>Boas-vindas</translation>
    </message>
    <message id="Click to sign in or create account">
        <source></source>
        <translation>Clique para entrar ou criar uma conta</translation>
    </message>
    <message id="AI Result">
        <source></source>
        <translation>Resultado da IA</translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>Texto</translation>
    </message>
    <message id="Plain text (.txt)">
        <source></source>
        <translation>Texto simples (.txt)</translation>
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
        <translation>Documento do Word (.docx)</translation>
    </message>
    <message id="Copy to clipboard">
        <source></source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message id="Share Audio">
        <source></source>
        <translation>Compartilhar áudio</translation>
    </message>
    <message id="Original recording (.m4a)">
        <source></source>
        <translation>Gravação original (.m4a)</translation>
    </message>
    <message id="Quick Actions">
        <source></source>
        <translation>Ações rápidas</translation>
    </message>
    <message id="Enter the 6-digit code we sent to %1. It's valid for 10 minutes.">
        <source></source>
        <translation>Digite o código de 6 dígitos que enviamos para %1. Ele vale por 10 minutos.</translation>
    </message>
    <message id="New folder">
        <source></source>
        <translation>Nova pasta</translation>
    </message>
    <message id="Folders">
        <source></source>
        <translation>Pastas</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>Pesquisar</translation>
    </message>
    <message id="Clear search">
        <source></source>
        <translation>Limpar pesquisa</translation>
    </message>
    <message id="Close search">
        <source></source>
        <translation>Fechar pesquisa</translation>
    </message>
    <message id="The recording, its transcript and its summary will be deleted. This can't be undone.">
        <source></source>
        <translation>A gravação, a transcrição e o resumo serão excluídos. Esta ação não pode ser desfeita.</translation>
    </message>
    <message id="Couldn’t Save">
        <source></source>
        <translation>Não foi possível salvar</translation>
    </message>
    <message id="“%1” could not be saved: %2">
        <source></source>
        <translation>Não foi possível salvar “%1”: %2</translation>
    </message>
    <message id="Couldn’t Open">
        <source></source>
        <translation>Não foi possível abrir</translation>
    </message>
    <message id="No application could open “%1”.">
        <source></source>
        <translation>Nenhum aplicativo conseguiu abrir “%1”.</translation>
    </message>
    <message id="This note is still being transcribed. AI tools can run once its transcript is ready.">
        <source></source>
        <translation>Esta nota ainda está sendo transcrita. As ferramentas de IA poderão ser usadas quando a transcrição estiver pronta.</translation>
    </message>
    <message id="The transcription of this note failed, so AI tools have no transcript to work on. Try Again first.">
        <source></source>
        <translation>A transcrição desta nota falhou, então as ferramentas de IA não têm transcrição para trabalhar. Clique primeiro em Tentar novamente.</translation>
    </message>
    <message id="Back to AI Tools">
        <source></source>
        <translation>Voltar às ferramentas de IA</translation>
    </message>
    <message id="AI">
        <source></source>
        <translation>IA</translation>
    </message>
    <message id="MICROPHONE LOST">
        <source></source>
        <translation>MICROFONE DESCONECTADO</translation>
    </message>
    <message id="READY">
        <source></source>
        <translation>PRONTO</translation>
    </message>
    <message id="End the meeting?">
        <source></source>
        <translation>Encerrar a reunião?</translation>
    </message>
    <message id="Closing Ombrin ends the meeting in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Fechar o Ombrin encerra a reunião em andamento. Salvar o que foi gravado ou descartar?</translation>
    </message>
    <message id="Save and Close">
        <source></source>
        <translation>Salvar e fechar</translation>
    </message>
    <message id="Your note is ready.">
        <source></source>
        <translation>Sua nota está pronta.</translation>
    </message>
    <message id="“%1” is ready.">
        <source></source>
        <translation>“%1” está pronta.</translation>
    </message>
    <message id="Transcript ready">
        <source></source>
        <translation>Transcrição pronta</translation>
    </message>
    <message id="Quick Record">
        <source></source>
        <translation>Gravação rápida</translation>
    </message>
    <message id="Click to instantly start recording a voice note.">
        <source></source>
        <translation>Clique para começar a gravar uma nota de voz na hora.</translation>
    </message>
    <message id="Latest note">
        <source></source>
        <translation>Nota mais recente</translation>
    </message>
    <message id="No notes yet.&#xA;Tap record to start!">
        <source></source>
        <translation>Ainda não há notas.
Toque em gravar para começar!</translation>
    </message>
    <message id="Click to">
        <source></source>
        <translation>Clique para</translation>
    </message>
    <message id="New Folder…">
        <source></source>
        <translation>Nova pasta…</translation>
    </message>
    <message id="By continuing, you agree to our %1Terms of Use%2 and %3Privacy Policy%4.">
        <source></source>
        <translation>Ao continuar, você concorda com nossos %1Termos de Uso%2 e nossa %3Política de Privacidade%4.</translation>
    </message>
    <message id="Where did you&#xA;hear about Ombrin?">
        <source></source>
        <translation>Onde você
conheceu o Ombrin?</translation>
    </message>
    <message id="What will you&#xA;use Ombrin for?">
        <source></source>
        <translation>Para que você vai
usar o Ombrin?</translation>
    </message>
    <message id="Hit record.&#xA;Every word, captured.">
        <source></source>
        <translation>Aperte gravar.
Cada palavra, registrada.</translation>
    </message>
    <message id="The meeting ends.&#xA;The notes are done.">
        <source></source>
        <translation>A reunião termina.
As notas estão prontas.</translation>
    </message>
    <message id="Know the moment&#xA;your notes are ready.">
        <source></source>
        <translation>Saiba na hora em que
suas notas ficarem prontas.</translation>
    </message>
    <message id="Ask AI: “What’s blocking the launch?”">
        <source></source>
        <translation>Pergunte à IA: “O que está travando o lançamento?”</translation>
    </message>
    <message id="Your settings couldn’t be read and were reset. The old file was kept beside it as “%1”.">
        <source></source>
        <translation>Não foi possível ler suas configurações, e elas foram redefinidas. O arquivo antigo foi mantido ao lado como “%1”.</translation>
    </message>
    <message id="More tabs">
        <source></source>
        <translation>Mais abas</translation>
    </message>
    <message id="Previous tabs">
        <source></source>
        <translation>Abas anteriores</translation>
    </message>
    <message id="Something went wrong. Please check your connection and try again.">
        <source></source>
        <translation>Algo deu errado. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message id="Please enter a valid email address.">
        <source></source>
        <translation>Digite um endereço de e-mail válido.</translation>
    </message>
    <message id="Please enter your first name.">
        <source></source>
        <translation>Digite seu nome.</translation>
    </message>
    <message id="Password must be at least 8 characters.">
        <source></source>
        <translation>A senha precisa ter pelo menos 8 caracteres.</translation>
    </message>
    <message id="Please enter your password.">
        <source></source>
        <translation>Digite sua senha.</translation>
    </message>
    <message id="Email or password is incorrect.">
        <source></source>
        <translation>E-mail ou senha incorretos.</translation>
    </message>
    <message id="Google sign-in didn't complete. Please try again.">
        <source></source>
        <translation>O login com o Google não foi concluído. Tente novamente.</translation>
    </message>
    <message id="Storage is unavailable — notes won’t be saved this session.">
        <source></source>
        <translation>O armazenamento está indisponível — as notas não serão salvas nesta sessão.</translation>
    </message>
    <message id="Your notes database was written by a newer version of Ombrin and was left as it is. Open it with that version — notes won’t be saved this session.">
        <source></source>
        <translation>Seu banco de dados de notas foi gravado por uma versão mais nova do Ombrin e foi deixado como está. Abra-o com essa versão — as notas não serão salvas nesta sessão.</translation>
    </message>
    <message id="Cannot play while recording. Stop the recording first.">
        <source></source>
        <translation>Não é possível reproduzir durante uma gravação. Pare a gravação primeiro.</translation>
    </message>
    <message id="Failed to prepare recorder.">
        <source></source>
        <translation>Não foi possível preparar o gravador.</translation>
    </message>
    <message id="Microphone access is off. Allow it in your desktop's sound or privacy settings to use live mode.">
        <source></source>
        <translation>O acesso ao microfone está desativado. Permita-o nas configurações de som ou privacidade do seu desktop para usar o modo ao vivo.</translation>
    </message>
    <message id="The live transcription connection could not be opened.">
        <source></source>
        <translation>Não foi possível abrir a conexão da transcrição ao vivo.</translation>
    </message>
    <message id="The live transcription connection was closed.">
        <source></source>
        <translation>A conexão da transcrição ao vivo foi fechada.</translation>
    </message>
    <message id="You need to be signed in to use live mode.">
        <source></source>
        <translation>Você precisa entrar na sua conta para usar o modo ao vivo.</translation>
    </message>
    <message id="The microphone could not be started.">
        <source></source>
        <translation>Não foi possível iniciar o microfone.</translation>
    </message>
    <message id="Live transcription error">
        <source></source>
        <translation>Erro na transcrição ao vivo</translation>
    </message>
    <message id="The connection dropped and we couldn't recover the recording.">
        <source></source>
        <translation>A conexão caiu e não conseguimos recuperar a gravação.</translation>
    </message>
    <message id="Microphone access is required. Please allow it in your desktop's sound or privacy settings.">
        <source></source>
        <translation>É necessário acesso ao microfone. Permita-o nas configurações de som ou privacidade do seu desktop.</translation>
    </message>
    <message id="The microphone was disconnected. What was recorded so far is kept — save it now, or reconnect a microphone and resume.">
        <source></source>
        <translation>O microfone foi desconectado. O que foi gravado até agora está guardado — salve agora ou conecte um microfone e continue.</translation>
    </message>
    <message id="No microphone is available yet. Reconnect one to resume, or save what was recorded.">
        <source></source>
        <translation>Ainda não há microfone disponível. Conecte um para continuar ou salve o que foi gravado.</translation>
    </message>
    <message id="No backend is configured.">
        <source></source>
        <translation>Nenhum servidor configurado.</translation>
    </message>
    <message id="Transcription failed.">
        <source></source>
        <translation>A transcrição falhou.</translation>
    </message>
    <message id="The request timed out.">
        <source></source>
        <translation>A solicitação expirou.</translation>
    </message>
    <message id="The request was cancelled.">
        <source></source>
        <translation>A solicitação foi cancelada.</translation>
    </message>
    <message id="No transcript in your language for this video.">
        <source></source>
        <translation>Não há transcrição no seu idioma para este vídeo.</translation>
    </message>
    <message id="Invalid server URL">
        <source></source>
        <translation>Endereço do servidor inválido</translation>
    </message>
    <message id="Invalid server response">
        <source></source>
        <translation>Resposta do servidor inválida</translation>
    </message>
    <message id="Session expired. Please restart the app.">
        <source></source>
        <translation>A sessão expirou. Reinicie o app.</translation>
    </message>
    <message id="Service temporarily unavailable. Please try again later.">
        <source></source>
        <translation>Serviço temporariamente indisponível. Tente novamente mais tarde.</translation>
    </message>
    <message id="The import took too long. Please try again.">
        <source></source>
        <translation>A importação demorou demais. Tente novamente.</translation>
    </message>
    <message id="The request could not be written: a number is not finite.">
        <source></source>
        <translation>Não foi possível escrever a solicitação: um número não é finito.</translation>
    </message>
    <message id="The server's reply is not a JSON object.">
        <source></source>
        <translation>A resposta do servidor não é um objeto JSON.</translation>
    </message>
    <message id="No audio input device is available.">
        <source></source>
        <translation>Nenhuma entrada de áudio disponível.</translation>
    </message>
    <message id="The file could not be read as audio.">
        <source></source>
        <translation>Não foi possível ler o arquivo como áudio.</translation>
    </message>
    <message id="The file has no audio that can be played.">
        <source></source>
        <translation>O arquivo não tem áudio que possa ser reproduzido.</translation>
    </message>
    <message id="The file's audio cannot be decoded.">
        <source></source>
        <translation>Não é possível decodificar o áudio do arquivo.</translation>
    </message>
    <message id="The audio file could not be read to its end.">
        <source></source>
        <translation>Não foi possível ler o arquivo de áudio até o fim.</translation>
    </message>
    <message id="No audio output is available.">
        <source></source>
        <translation>Nenhuma saída de áudio disponível.</translation>
    </message>
    <message id="The file does not exist.">
        <source></source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message id="The file is not a readable audio file.">
        <source></source>
        <translation>O arquivo não é um arquivo de áudio legível.</translation>
    </message>
    <message id="The file holds no audio.">
        <source></source>
        <translation>O arquivo não contém áudio.</translation>
    </message>
    <message id="The file has no audio track.">
        <source></source>
        <translation>O arquivo não tem faixa de áudio.</translation>
    </message>
    <message id="The audio track cannot be decoded.">
        <source></source>
        <translation>Não é possível decodificar a faixa de áudio.</translation>
    </message>
    <message id="No decoder">
        <source></source>
        <translation>Nenhum decodificador</translation>
    </message>
    <message id="Decoder set-up failed">
        <source></source>
        <translation>Falha ao configurar o decodificador</translation>
    </message>
    <message id="The M4A writer could not be created">
        <source></source>
        <translation>Não foi possível criar o arquivo M4A</translation>
    </message>
    <message id="No AAC encoder">
        <source></source>
        <translation>Nenhum codificador AAC</translation>
    </message>
    <message id="Encoder set-up failed">
        <source></source>
        <translation>Falha ao configurar o codificador</translation>
    </message>
    <message id="The output file could not be written">
        <source></source>
        <translation>Não foi possível gravar o arquivo de saída</translation>
    </message>
    <message id="Out of memory">
        <source></source>
        <translation>Memória insuficiente</translation>
    </message>
    <message id="Resampler set-up failed">
        <source></source>
        <translation>Falha ao configurar a reamostragem</translation>
    </message>
    <message id="Resampling failed">
        <source></source>
        <translation>Falha na reamostragem</translation>
    </message>
    <message id="Encoding failed">
        <source></source>
        <translation>Falha na codificação</translation>
    </message>
    <message id="Decoding failed">
        <source></source>
        <translation>Falha na decodificação</translation>
    </message>
    <message id="Reading the file failed">
        <source></source>
        <translation>Falha ao ler o arquivo</translation>
    </message>
    <message id="Google isn't configured.">
        <source></source>
        <translation>O Google não está configurado.</translation>
    </message>
    <message id="Sign-in was cancelled or failed.">
        <source></source>
        <translation>O login foi cancelado ou falhou.</translation>
    </message>
    <message id="Couldn't get calendar access.">
        <source></source>
        <translation>Não foi possível acessar o calendário.</translation>
    </message>
    <message id="Please reconnect your calendar.">
        <source></source>
        <translation>Conecte seu calendário novamente.</translation>
    </message>
    <message id="Couldn't load your calendar.">
        <source></source>
        <translation>Não foi possível carregar seu calendário.</translation>
    </message>
    <message id="No transcript came back for this recording.">
        <source></source>
        <translation>Nenhuma transcrição voltou para esta gravação.</translation>
    </message>
    <message id="The live transcription ended before anything was heard.">
        <source></source>
        <translation>A transcrição ao vivo terminou antes de ouvir qualquer coisa.</translation>
    </message>
    <message id="Ombrin was closed before the meeting was transcribed.">
        <source></source>
        <translation>O Ombrin foi fechado antes de a reunião ser transcrita.</translation>
    </message>
    <message id="Please check the link and try again.">
        <source></source>
        <translation>Verifique o link e tente novamente.</translation>
    </message>
    <message id="Couldn't generate a summary. Please try again.">
        <source></source>
        <translation>Não foi possível gerar um resumo. Tente novamente.</translation>
    </message>
    <message id="Couldn't generate a summary. Check your connection and try again.">
        <source></source>
        <translation>Não foi possível gerar um resumo. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message id="The summary came back empty. Please try again.">
        <source></source>
        <translation>O resumo voltou vazio. Tente novamente.</translation>
    </message>
    <message id="This video has no audio track to transcribe.">
        <source></source>
        <translation>Este vídeo não tem faixa de áudio para transcrever.</translation>
    </message>
    <message id="Produced an empty audio file.">
        <source></source>
        <translation>O arquivo de áudio gerado está vazio.</translation>
    </message>
    <message id="Export failed.">
        <source></source>
        <translation>Falha na exportação.</translation>
    </message>
    <message id="Transcription failed: an unknown error occurred.">
        <source></source>
        <translation>A transcrição falhou: ocorreu um erro desconhecido.</translation>
    </message>
    <message id="This import took too long. Click to try again.">
        <source></source>
        <translation>Esta importação demorou demais. Clique para tentar novamente.</translation>
    </message>
    <message id="Podcast transcription failed.">
        <source></source>
        <translation>A transcrição do podcast falhou.</translation>
    </message>
    <message id="The audio file for this recording is missing, so it can't be transcribed again.">
        <source></source>
        <translation>O arquivo de áudio desta gravação não foi encontrado, por isso ela não pode ser transcrita de novo.</translation>
    </message>
    <message id="Processing stopped when Ombrin closed. Click Try Again to transcribe it.">
        <source></source>
        <translation>O processamento parou quando o Ombrin foi fechado. Clique em Tentar novamente para transcrevê-lo.</translation>
    </message>
    <message id="This recording was cut short when Ombrin closed. Click Try Again to transcribe it.">
        <source></source>
        <translation>Esta gravação foi interrompida quando o Ombrin foi fechado. Clique em Tentar novamente para transcrevê-la.</translation>
    </message>
    <message id="The audio output could not be opened.">
        <source></source>
        <translation>Não foi possível abrir a saída de áudio.</translation>
    </message>
    <message id="The connection closed before the server replied.">
        <source></source>
        <translation>A conexão foi fechada antes de o servidor responder.</translation>
    </message>
    <message id="The audio libraries do not match this program.">
        <source></source>
        <translation>As bibliotecas de áudio não correspondem a este programa.</translation>
    </message>
    <message id="The keyring is locked">
        <source></source>
        <translation>O chaveiro está bloqueado</translation>
    </message>
    <message id="Transcription failed: %1">
        <source></source>
        <translation>A transcrição falhou: %1</translation>
    </message>
    <message id="Server error (%1): %2">
        <source></source>
        <translation>Erro do servidor (%1): %2</translation>
    </message>
    <message id="Failed to start recording: %1">
        <source></source>
        <translation>Não foi possível iniciar a gravação: %1</translation>
    </message>
    <message id="The audio file could not be opened. %1">
        <source></source>
        <translation>Não foi possível abrir o arquivo de áudio. %1</translation>
    </message>
    <message id="Couldn't extract audio from the video. %1">
        <source></source>
        <translation>Não foi possível extrair o áudio do vídeo. %1</translation>
    </message>
    <message id="Couldn’t export Word file. %1">
        <source></source>
        <translation>Não foi possível exportar o arquivo do Word. %1</translation>
    </message>
    <message id="Your recording was %1 — the limit is %2.">
        <source></source>
        <translation>Sua gravação tinha %1 — o limite é %2.</translation>
    </message>
    <message id="The extracted audio is too large (%1 MB). The limit is 25 MB — try a shorter clip.">
        <source></source>
        <translation>O áudio extraído é grande demais (%1 MB). O limite é 25 MB — tente um trecho mais curto.</translation>
    </message>
    <message id="The file “%1” couldn’t be opened because there is no such file.">
        <source></source>
        <translation>Não foi possível abrir o arquivo “%1” porque ele não existe.</translation>
    </message>
    <message id="“%1” couldn’t be copied because an item with the same name already exists.">
        <source></source>
        <translation>Não foi possível copiar “%1” porque já existe um item com o mesmo nome.</translation>
    </message>
    <message id="“%1” couldn’t be copied: %2">
        <source></source>
        <translation>Não foi possível copiar “%1”: %2</translation>
    </message>
    <message id="The file “%1” couldn’t be opened: %2">
        <source></source>
        <translation>Não foi possível abrir o arquivo “%1”: %2</translation>
    </message>
    <message id="The file “%1” couldn’t be read: %2">
        <source></source>
        <translation>Não foi possível ler o arquivo “%1”: %2</translation>
    </message>
    <message id="Could not write %1">
        <source></source>
        <translation>Não foi possível gravar %1</translation>
    </message>
    <message id="The rewritten file could not replace the original (%1).">
        <source></source>
        <translation>O arquivo regravado não pôde substituir o original (%1).</translation>
    </message>
    <message id="The audio libraries could not be loaded: %1">
        <source></source>
        <translation>Não foi possível carregar as bibliotecas de áudio: %1</translation>
    </message>
    <message id="The audio output stopped (error %1).">
        <source></source>
        <translation>A saída de áudio parou (erro %1).</translation>
    </message>
    <message id="The audio input could not be opened (error %1).">
        <source></source>
        <translation>Não foi possível abrir a entrada de áudio (erro %1).</translation>
    </message>
    <message id="The file could not be opened as media (%1).">
        <source></source>
        <translation>Não foi possível abrir o arquivo como mídia (%1).</translation>
    </message>
    <message id="The file could not be read as media (%1).">
        <source></source>
        <translation>Não foi possível ler o arquivo como mídia (%1).</translation>
    </message>
    <message id="The audio's sample rate (%1 Hz) is not one audio uses.">
        <source></source>
        <translation>A taxa de amostragem do áudio (%1 Hz) não é utilizável.</translation>
    </message>
    <message id="The server's reply is not valid JSON (%1).">
        <source></source>
        <translation>A resposta do servidor não é um JSON válido (%1).</translation>
    </message>
    <message id="The microphone did not respond.">
        <source></source>
        <translation>O microfone não respondeu.</translation>
    </message>
    <message id="Couldn't open the web browser.">
        <source></source>
        <translation>Não foi possível abrir o navegador.</translation>
    </message>
    <message id="Couldn’t send your feedback. Please check your connection and try again.">
        <source></source>
        <translation>Não foi possível enviar seu feedback. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message id="Couldn't send your report. Please check your connection and try again.">
        <source></source>
        <translation>Não foi possível enviar seu relatório. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message id="Unknown error">
        <source></source>
        <translation>Erro desconhecido</translation>
    </message>
    <message id="Your data has been deleted from our servers, but the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>Seus dados foram excluídos dos nossos servidores, mas as notas deste dispositivo não puderam ser excluídas. Elas ainda estão aqui. Tente novamente.</translation>
    </message>
    <message id="Our servers did not accept this device's session, so the deletion there could not be confirmed, and the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>Nossos servidores não aceitaram a sessão deste dispositivo, por isso não foi possível confirmar a exclusão lá, e as notas deste dispositivo não puderam ser excluídas. Elas ainda estão aqui. Tente novamente.</translation>
    </message>
    <message id="This device had no session with our servers, so nothing could be deleted there, and the notes on this device could not be deleted. They are still here. Please try again.">
        <source></source>
        <translation>Este dispositivo não tinha sessão em nossos servidores, por isso nada pôde ser excluído lá, e as notas deste dispositivo não puderam ser excluídas. Elas ainda estão aqui. Tente novamente.</translation>
    </message>
    <message id="Could not delete your data. Please check your internet connection and try again.&#xA;&#xA;(%1)">
        <source></source>
        <translation>Não foi possível excluir seus dados. Verifique sua conexão com a internet e tente novamente.

(%1)</translation>
    </message>
    <message id="Not synced yet">
        <source></source>
        <translation>Ainda não sincronizado</translation>
    </message>
    <message id="Synced %1">
        <source></source>
        <translation>Sincronizado %1</translation>
    </message>
    <message id="Couldn’t create the text file.">
        <source></source>
        <translation>Não foi possível criar o arquivo de texto.</translation>
    </message>
    <message id="Couldn’t create the PDF.">
        <source></source>
        <translation>Não foi possível criar o PDF.</translation>
    </message>
    <message id="%1 remaining (30 min limit)">
        <source></source>
        <translation>%1 restantes (limite de 30 min)</translation>
    </message>
    <message id="This file has no audio to transcribe. It may be empty or not an audio file.">
        <source></source>
        <translation>Este arquivo não tem áudio para transcrever. Ele pode estar vazio ou não ser um arquivo de áudio.</translation>
    </message>
    <message id="No audio is coming from the microphone. What was recorded so far is kept — save it now, or wait for the microphone to respond.">
        <source></source>
        <translation>Nenhum áudio está chegando do microfone. O que foi gravado até agora está guardado — salve agora ou espere o microfone responder.</translation>
    </message>
    <message id="NO AUDIO">
        <source></source>
        <translation>SEM ÁUDIO</translation>
    </message>
    <message id="End the recording?">
        <source></source>
        <translation>Encerrar a gravação?</translation>
    </message>
    <message id="Closing Ombrin ends the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Fechar o Ombrin encerra a gravação em andamento. Salvar o que foi gravado ou descartar?</translation>
    </message>
    <message id="Small Size">
        <source></source>
        <translation>Tamanho pequeno</translation>
    </message>
    <message id="Medium Size">
        <source></source>
        <translation>Tamanho médio</translation>
    </message>
    <message id="Remove Widget">
        <source></source>
        <translation>Remover widget</translation>
    </message>
    <message id="Close Now">
        <source></source>
        <translation>Fechar agora</translation>
    </message>
    <message id="Ombrin will close when the meeting is saved and the recording is transcribed.">
        <source></source>
        <translation>O Ombrin vai fechar quando a reunião estiver salva e a gravação transcrita.</translation>
    </message>
    <message id="Ombrin will close when the meeting is saved.">
        <source></source>
        <translation>O Ombrin vai fechar quando a reunião estiver salva.</translation>
    </message>
    <message id="Ombrin will close when the recording is transcribed.">
        <source></source>
        <translation>O Ombrin vai fechar quando a gravação estiver transcrita.</translation>
    </message>
    <message id="End the meeting and the recording?">
        <source></source>
        <translation>Encerrar a reunião e a gravação?</translation>
    </message>
    <message id="Closing Ombrin ends the meeting and the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Fechar o Ombrin encerra a reunião e a gravação em andamento. Salvar o que foi gravado ou descartar?</translation>
    </message>
    <message id="Leaving this screen ends the meeting in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Sair desta tela encerra a reunião em andamento. Salvar o que foi gravado ou descartar?</translation>
    </message>
    <message id="Leaving this screen ends the recording in progress. Save what was recorded, or discard it?">
        <source></source>
        <translation>Sair desta tela encerra a gravação em andamento. Salvar o que foi gravado ou descartar?</translation>
    </message>
    <message id="Your notes database couldn’t be opened and was reset. The old database was kept beside it as “%1”.">
        <source></source>
        <translation>Não foi possível abrir seu banco de dados de notas, e ele foi redefinido. O banco de dados antigo foi mantido ao lado como “%1”.</translation>
    </message>
    <message id="Aprox &lt; 1 min">
        <source></source>
        <translation>Aprox. &lt; 1 min</translation>
    </message>
    <message id="Enjoy Summary">
        <source></source>
        <translation>Ver resumo</translation>
    </message>
    <message id="a few minutes">
        <source></source>
        <translation>alguns minutos</translation>
    </message>
    <message id="View Note">
        <source></source>
        <translation>Ver nota</translation>
    </message>
    <message id="Uploading...">
        <source></source>
        <translation>Enviando…</translation>
    </message>
    <message id="Transcribing">
        <source></source>
        <translation>Transcrevendo</translation>
    </message>
    <message id="Identifying Speakers">
        <source></source>
        <translation>Identificando os falantes</translation>
    </message>
    <message id="Choosing best template">
        <source></source>
        <translation>Escolhendo o melhor modelo</translation>
    </message>
    <message id="Summarizing">
        <source></source>
        <translation>Resumindo</translation>
    </message>
    <message id="Finishing Up...">
        <source></source>
        <translation>Finalizando…</translation>
    </message>
    <message id="Speaker">
        <source></source>
        <translation>Falante</translation>
    </message>
    <message id="Speaker %1">
        <source></source>
        <translation>Falante %1</translation>
    </message>
    <message id="The server refused the connection.">
        <source></source>
        <translation>O servidor recusou a conexão.</translation>
    </message>
    <message id="A secure connection to the server could not be made.">
        <source></source>
        <translation>Não foi possível estabelecer uma conexão segura com o servidor.</translation>
    </message>
    <message id="The internet connection appears to be offline.">
        <source></source>
        <translation>A conexão com a internet parece estar offline.</translation>
    </message>
    <message id="The server “%1” could not be found. Check your internet connection.">
        <source></source>
        <translation>O servidor “%1” não foi encontrado. Verifique sua conexão com a internet.</translation>
    </message>
    <message id="Preparing audio…">
        <source></source>
        <translation>Preparando o áudio…</translation>
    </message>
    <message id="Nothing was recorded: no sound came from the microphone. Check that it is connected, switched on and not muted, then try again.">
        <source></source>
        <translation>Nada foi gravado: nenhum som veio do microfone. Verifique se ele está conectado, ligado e sem mudo e tente novamente.</translation>
    </message>
    <message id="No microphone was found. Connect a microphone, or choose one as the input device in your desktop's sound settings, then try again.">
        <source></source>
        <translation>Nenhum microfone foi encontrado. Conecte um microfone ou escolha um como dispositivo de entrada nas configurações de som da sua área de trabalho e tente novamente.</translation>
    </message>
    <message id="Nothing was saved: the disk took none of the recording (it may be full). Free some space, then try again.">
        <source></source>
        <translation>Nada foi salvo: o disco não aceitou nada da gravação (pode estar cheio). Libere espaço e tente novamente.</translation>
    </message>
    <message id="The disk stopped taking the recording (it may be full). What was saved until then is kept — save it now.">
        <source></source>
        <translation>O disco parou de aceitar a gravação (pode estar cheio). O que foi salvo até então está preservado — salve agora.</translation>
    </message>
    <message id="DISK ERROR">
        <source></source>
        <translation>ERRO NO DISCO</translation>
    </message>
    <message id="The disk did not take a new recording (it may be full or read-only).">
        <source></source>
        <translation>O disco não aceitou uma nova gravação (pode estar cheio ou ser somente leitura).</translation>
    </message>
    <message id="Folder Name">
        <source></source>
        <translation>Nome da pasta</translation>
    </message>
    <message id="NOT RECORDING">
        <source></source>
        <translation>SEM GRAVAÇÃO</translation>
    </message>
    <message id="The audio of this recording was lost: it had not reached the disk when Ombrin closed.">
        <source></source>
        <translation>O áudio desta gravação foi perdido: ele ainda não tinha chegado ao disco quando o Ombrin foi fechado.</translation>
    </message>
    <message id="The conversion was stopped.">
        <source></source>
        <translation>A conversão foi interrompida.</translation>
    </message>
    <message id="The disk took none of the meeting's audio (it may be full), and nothing more is recorded. Done saves the transcript so far, without audio.">
        <source></source>
        <translation>O disco não aceitou nada do áudio da reunião (pode estar cheio), e nada mais será gravado. “Concluído” salva a transcrição até agora, sem áudio.</translation>
    </message>
    <message id="Transcription failed — the audio was lost">
        <source></source>
        <translation>A transcrição falhou — o áudio foi perdido</translation>
    </message>
    <message id="Your recording is still being written to the disk. Keep Ombrin open until it is saved; transcription starts then.">
        <source></source>
        <translation>Sua gravação ainda está sendo gravada no disco. Mantenha o Ombrin aberto até que ela seja salva; a transcrição começa em seguida.</translation>
    </message>
    <message id="Ombrin is still finishing a recording on the disk. It will start as soon as the disk answers.">
        <source></source>
        <translation>O Ombrin ainda está terminando de gravar uma gravação no disco. Ele vai abrir assim que o disco responder.</translation>
    </message>
    <message id="Ombrin is already open but does not answer yet. It will come forward as soon as it does.">
        <source></source>
        <translation>O Ombrin já está aberto, mas ainda não responde. Ele vai aparecer assim que responder.</translation>
    </message>
    <message id="Ombrin is still finishing a recording on the disk and could not start. Try again once the disk answers.">
        <source></source>
        <translation>O Ombrin ainda está terminando de gravar uma gravação no disco e não pôde abrir. Tente novamente quando o disco responder.</translation>
    </message>
    <message id="Ombrin is already open but did not answer. Try again in a moment.">
        <source></source>
        <translation>O Ombrin já está aberto, mas não respondeu. Tente novamente em instantes.</translation>
    </message>
    <message id="The copy was stopped.">
        <source></source>
        <translation>A cópia foi interrompida.</translation>
    </message>
    <message id="Ombrin will close when the recording is saved.">
        <source></source>
        <translation>O Ombrin vai fechar quando a gravação estiver salva.</translation>
    </message>
    <message id="The file “%1” changed while it was being sent.">
        <source></source>
        <translation>O arquivo “%1” mudou enquanto era enviado.</translation>
    </message>
    <message id="Still being written to the disk…">
        <source></source>
        <translation>Ainda sendo gravada no disco…</translation>
    </message>
    <message id="Ombrin is still closing. It will start as soon as it has closed.">
        <source></source>
        <translation>O Ombrin ainda está fechando. Ele vai abrir assim que terminar de fechar.</translation>
    </message>
    <message id="Ombrin is still closing and could not start. Try again in a moment.">
        <source></source>
        <translation>O Ombrin ainda está fechando e não conseguiu abrir. Tente novamente em instantes.</translation>
    </message>
    <message id="The audio after a damaged part of the file could not be read">
        <source></source>
        <translation>Não foi possível ler o áudio depois de uma parte danificada do arquivo</translation>
    </message>
    <message id="The file holds data that may be audio, but none of it could be read.">
        <source></source>
        <translation>O arquivo contém dados que podem ser áudio, mas nada deles pôde ser lido.</translation>
    </message>
</context>
</TS>
