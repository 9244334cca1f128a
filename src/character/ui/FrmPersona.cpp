/*
 * Runs the character's identity page: it fills the page from the loaded character, tracks changes,
 * shows the campaign's members and handles leaving the campaign or the page. FormShow locks the
 * page and starts a timer; TShowTimer fills and unlocks it, and TResizeTimer then lays it out.
 * Session flags tie these steps together: while vPreenchendo is set, changes count as the fill's
 * and not the user's, and FormReady opens parts of the navigation. Work outside the page goes
 * through a shared table of replaceable callbacks, mostly tested before each call because some
 * have no default.
 */
#include "FrmPersona.h"
#include "PersonaComum.h"

#include "AcoesPersonagem.h"
#include "AplicaFechamento.h"
#include "Enquadramento.h"
#include "Consulta.h"
#include "Dice.h"
#include "EstadoPersonagem.h"
#include "FrmCamPer.h"
#include "FrmNiveis.h"
#include "Guia.h"
#include "GrupoCampanha.h"
#include "Idiomas.h"
#include "Janelas.h"
#include "PaginaLeitura.h"
#include "ServerCall.h"
#include "DescricaoPersonagem.h"
#include "Mensagem.h"
#include "Stores.h"
#include "Tags.h"
#include "Talentos.h"
#include "Temas.h"
#include "Trace.h"
#include "Vizinhos.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

TFrmPersona *FrmPersona = nullptr;

namespace {

// The stored value chosen; absent from the items, it is added first (race, template,
// form, deity, organisation, trait and defect combos).
void EscolhePersona(QComboBox *c, const QString &valor, bool acrescenta)
{
    // An empty value clears the selection. A value missing from the items is selected only if it
    // may be added; otherwise findText's -1 also leaves the combo with nothing selected.
    if (valor.isEmpty()) {
        c->setCurrentIndex(-1);
        return;
    }
    int i = c->findText(valor);
    if (i < 0 && acrescenta) {
        c->addItem(valor);
        i = c->count() - 1;
    }
    c->setCurrentIndex(i);
}

}

// --- Links.

TLigacoesPersona &TFrmPersona::Ligacoes()
{
    // Built on the first call and shared from then on. Callers get a reference, so a link replaced
    // through it stays replaced for every later caller.
    static TLigacoesPersona l = LigacoesPadrao();
    return l;
}

// Builds the default callbacks. They capture no form: each looks up FrmCamPer, FrmPersona or
// Mensagem when it runs, so the table can be built before those windows exist. Avalia and
// NotaAvaliacao get no default here, which is why their callers test them first.
TLigacoesPersona TFrmPersona::LigacoesPadrao()
{
    TLigacoesPersona d;
    d.Montar = [] {
        // The levels form is optional and goes in as null when there is no FrmCamPer. The
        // languages are rebuilt only after an assembly without error, since they follow from its
        // result.
        IFormNiveis *niveis = FrmCamPer ? FrmCamPer->Fabrica().Niveis() : nullptr;
        const TResultadoMontagem r = Montagem::Montar(Montagem::ServicosPadrao(), FrmCamPer, niveis);
        if (!r.erro.isEmpty()) {
            if (Mensagem)
                Mensagem->Erro(r.erro);
            return;
        }
        Idiomas::MontaIdiomas();
    };
    d.PassaNiveis = [] {
        if (!FrmCamPer)
            return;
        // Both flags are set before the other form is shown, so it opens with them in place. This
        // page's size is recorded while it is still visible, then the page is hidden.
        Sessao().vAbrirNiveis = true;
        Sessao().FormReady = false;
        if (FrmPersona) {
            Aparencia::GetSize(FrmPersona);
            FrmPersona->hide();
        }
        Shell::MostrarFormulario(FrmCamPer);
    };
    d.Navega = PaginaPersonagem::Navega;
    d.Alerta = [](const QString &t) {
        if (!Mensagem)
            return;
        // Over the page that refused, not whichever window the user touched last.
        Mensagem->Sobre(FrmPersona);
        Mensagem->Alerta(t);
    };
    d.Erro = [](const QString &t) {
        if (!Mensagem)
            return;
        // Over the page that refused, not whichever window the user touched last.
        Mensagem->Sobre(FrmPersona);
        Mensagem->Erro(t);
    };
    d.ServerSave = [](const QString &id, const QString &campos, const QStringList &valores) {
        Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("personagem"), id, campos, valores);
    };
    d.SetaAcao = [](const QString &tipo, const QString &id, const QString &texto) {
        if (!FrmCamPer)
            return;
        IFormAcoes *a = FrmCamPer->Fabrica().Acoes();
        if (!a)
            return;
        // The dead condition belongs to the character itself.
        TSessao &s = Sessao();
        // Points the session at the character's own sheet before the action is set: for character
        // 57 vTPINI becomes "PDJ_57".
        s.vTPINI = QStringLiteral("PDJ_") + s.vID_PER;
        s.OrgPDJ = QStringLiteral("Ficha");
        a->SetaAcao(tipo, id, texto);
    };
    d.GravaFicha = PaginaPersonagem::GravaFicha;
    d.LerINI = [] { Uteis::LerINI(); };
    d.GravaConf = [] { return Uteis::GravaConf(); };
    d.LogCampaign = [](const QString &c, const QString &u, const QString &p, const QString &t) {
        Uteis::LogCampaign(c, u, p, t);
    };
    d.NomeRaca = [](const QString &id) {
        return Uteis::LookupName(QStringLiteral("dados"), QStringLiteral("raca"), QStringLiteral("RACA"), id);
    };
    d.NomeModelo = [](const QString &id) {
        return Uteis::LookupName(QStringLiteral("dados"), QStringLiteral("modelo"), QStringLiteral("MODELO"), id);
    };
    d.LimpaDetalhe = [] {
        if (FrmCamPer)
            FrmCamPer->Fabrica().RenderizaFicha();
    };
    d.NEP = [] {
        IFormNiveis *n = FrmCamPer ? FrmCamPer->Fabrica().Niveis() : nullptr;
        return n ? n->NEP() : QString();
    };
    d.Idades = [](const QString &idRaca) {
        // The leading zero keeps the condition valid when the id has no digits: an empty id gives
        // "ID = 0", while 12 gives "ID = 012", which is still 12 as a number.
        const QString r = Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("raca"),
                                            QStringLiteral("ADULTO,MADURO,VELHO,VENERAVEL"),
                                            QStringLiteral("ID = 0") + Uteis::DigitsOnly(idRaca), QStringLiteral("1"));
        return TIdadesRaca{Uteis::GetTag(r, QStringLiteral("ADULTO")), Uteis::GetTag(r, QStringLiteral("MADURO")),
                           Uteis::GetTag(r, QStringLiteral("VELHO")), Uteis::GetTag(r, QStringLiteral("VENERAVEL"))};
    };
    d.Medidas = [](const QString &idRaca) {
        const QString r = Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("raca"),
                                            QStringLiteral("ALTURA,ALTURAF,PESO,PESOF"),
                                            QStringLiteral("ID = 0") + Uteis::DigitsOnly(idRaca), QStringLiteral("1"));
        // A measure that is missing or cannot be read becomes 0, so the caller always gets four
        // numbers.
        const auto v = [&r](const char *c) { return Corpo::Medida(Uteis::GetTag(r, QLatin1String(c))).value_or(0); };
        return TMedidasRaca{v("ALTURA"), v("ALTURAF"), v("PESO"), v("PESOF")};
    };
    d.LookupID = [](const QString &tabela, const QString &campo, const QString &valor) {
        return Uteis::LookupID(QStringLiteral("dados"), tabela, campo, valor);
    };
    // The campaign's master, its player characters and the members still without one.
    d.MontaCMP = [](QTableWidget *g) {
        // Outside a campaign the grid is left as it was. Otherwise row 0 takes the titles and the
        // members follow, the order that MontaCMP, BtnAvaliarClick and BtnCmpSairClick count on.
        const QString cmp = Uteis::DigitsOnly(Sessao().vID_CMP);
        if (!Guia::NaCampanha(cmp))
            return;
        QList<QStringList> linhas;
        try {
            linhas = GrupoCampanha::Linhas(Uteis::ServerCall(QStringLiteral("ListarGrupo"), {cmp}).toObject());
        } catch (const std::exception &e) {
            // The titles stay; the user is told why the members are missing.
            linhas = {GrupoCampanha::Titulos()};
            Uteis::AppendError(QStringLiteral("TFrmPersona.MontaCMP: ") + QString::fromUtf8(e.what()));
            // Goes through Ligacoes() because the table being built here is a local that no longer
            // exists when this runs. It also picks up an alert that was replaced later.
            if (TFrmPersona::Ligacoes().Alerta)
                TFrmPersona::Ligacoes().Alerta(QStringLiteral("Não foi possível ler os membros da campanha: ") +
                                               QString::fromUtf8(e.what()));
        }
        g->setRowCount(int(linhas.size()));
        for (int r = 0; r < linhas.size(); ++r)
            for (int c = 0; c < linhas[r].size(); ++c)
                g->setItem(r, c, new QTableWidgetItem(linhas[r][c]));
        PersonagemUi::CabecalhoGrade(g);
    };
    d.Listas.coluna = [](const QString &esquema, const QString &tabela, const QString &campo, const QString &condicao) {
        // The column's name is the field's last word ("distinct(ID_CEN) ID_CEN").
        const QString tag = campo.section(QLatin1Char(' '), -1);
        QStringList r;
        try {
            const QString linhas = Uteis::SelectRows(esquema, tabela, campo, condicao, QString());
            for (Uteis::RecordReader l(linhas); l.next();)
                r << Uteis::GetTag(l.row().toString(), tag);
        } catch (const std::exception &e) {
            // A list the server does not answer shows without those entries.
            Uteis::AppendError(QStringLiteral("TFrmPersona.Listas: ") + QString::fromUtf8(e.what()));
        }
        return r;
    };
    d.Listas.nome = [](const QString &tabela, const QString &campo, const QString &id) {
        return Uteis::LookupName(QStringLiteral("dados"), tabela, campo, id);
    };
    d.Listas.id = [](const QString &tabela, const QString &campo, const QString &valor) {
        return Uteis::LookupID(QStringLiteral("dados"), tabela, campo, valor);
    };
    d.AvaliacaoMestre = [](const QString &idMestre) {
        // Looks for the rating this user gave that master. An empty result means none was found,
        // and BtnCmpSairClick then asks for a rating before it lets the player leave.
        const QString r = Uteis::SelectRows(QStringLiteral("logins"), QStringLiteral("alaliacoes"), QStringLiteral("AVALIACAO"),
                                            QStringLiteral("ID_AVALIADO = 0") + Uteis::DigitsOnly(idMestre) +
                                                QStringLiteral(" and ID_CRITICO = 0") + Uteis::DigitsOnly(Sessao().vID_USU),
                                            QStringLiteral("1"));
        return Uteis::GetTag(r, QStringLiteral("AVALIACAO")).trimmed();
    };
    d.PerguntaSair = [](const QString &texto, int idPer, const QString &idCmp) {
        if (!Mensagem)
            return;
        Mensagem->Sobre(FrmPersona);
        // The two ids are stored in the message box before the question is put, so they are there
        // when the answer is handled.
        Mensagem->Tag = idPer;
        Mensagem->TagString = idCmp;
        Mensagem->Pergunta(texto, QStringLiteral("Sim"), QString(), QStringLiteral("Não"), 180);
    };
    d.SairCampanha = [](const QString &idPer, const QString &idCmp) { AcoesPersonagem::SairCampanha(idPer, idCmp); };
    d.MundoGrupo = []() -> QString {
        // The master document is the master's only; the server tells a player the party's place.
        const auto cmp = Uteis::IdValido(Sessao().vID_CMP);
        if (!cmp)
            return {};
        try {
            return Uteis::ServerCall(QStringLiteral("PosicaoGrupo"), {QString::number(*cmp)})
                .toObject()
                .value(QStringLiteral("ID_MUN"))
                .toString();
        } catch (const std::exception &e) {
            Uteis::AppendError(QStringLiteral("TFrmPersona.PosicaoGrupo: ") + QString::fromUtf8(e.what()));
            return {};
        }
    };
    d.MundoCampanha = [](const QString &idCmp) {
        return Uteis::LookupName(QStringLiteral("campanha"), QStringLiteral("campanha"), QStringLiteral("ID_MUN"), idCmp);
    };
    // The world map and the places form: whatever their parts have registered by then.
    d.AbreMapa = [](qint64 id) { VizinhosCampanha().Mapa(id); };
    d.AbreLocais = [] { VizinhosCampanha().Locais(); };
    d.MapaDisponivel = [] { return bool(VizinhosCampanha().Mapa); };
    d.LocaisDisponivel = [] { return bool(VizinhosCampanha().Locais); };
    d.Glossario = [] {
        return Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("L"), QStringLiteral("Config"),
                                QStringLiteral("Glossario"));
    };
    d.AbreUrl = [](const QUrl &u) { QDesktopServices::openUrl(u); };
    d.ListaRacas = [](const QString &condicao) {
        return Uteis::ListRows(QStringLiteral("dados"), QStringLiteral("vracas"), QStringLiteral("RACA"), condicao, true);
    };
    d.RegrasRaca = []() -> IRegrasRaca * {
        // One static object serves every call, so the caller gets a pointer that stays valid and
        // must not delete it.
        static TRegrasRacaBanco regras;
        return &regras;
    };
    d.ListaCaracteristicas = [](const QString &condicao) {
        return Uteis::ListRows(QStringLiteral("comum"), QStringLiteral("caracteristicas"),
                               QStringLiteral("CARACTERISTICA"), condicao, true);
    };
    d.PreRequisitosClasse = [](const QString &id) {
        return Uteis::LookupName(QStringLiteral("dados"), QStringLiteral("classe"), QStringLiteral("PRE_REQUISITOS"), id);
    };
    d.RegrasModelos = []() -> IRegrasModelos * {
        static TRegrasModelosBanco regras;
        return &regras;
    };
    d.LerConf = [] { Uteis::LerConf(); };
    d.RollDie = [](int faces) { return Uteis::RollDie(faces); };
    d.Hoje = [] { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); };
    d.SetaTalentos = [] { Talentos::SetaTalentos(); };
    d.MontaIdiomas = [] { Idiomas::MontaIdiomas(); };
    d.Niveis = []() -> IFormNiveis * { return FrmCamPer ? FrmCamPer->Fabrica().Niveis() : nullptr; };
    d.Retornos = PaginaPersonagem::Retornos;
    d.CalculoAtivos = PaginaPersonagem::CalculoAtivos;
    d.FechaVTT = PaginaPersonagem::FechaVTT;
    d.ParaRetorno = PaginaPersonagem::ParaRetorno;
    d.MostraHub = [] {
        // The hub is shown first and its list of characters is refreshed after; either step is
        // skipped if its link is not set.
        if (TFrmCamPer::Ligacoes().MostrarHub)
            TFrmCamPer::Ligacoes().MostrarHub();
        if (TFrmCamPer::Ligacoes().ListaCP)
            TFrmCamPer::Ligacoes().ListaCP();
    };
    d.MostraFicha = [] {
        if (FrmCamPer)
            FrmCamPer->Navega(Guia::TFIC, FrmPersona);
    };
    d.CampoAdm = PaginaPersonagem::CampoAdm;
    d.FechaJanela = PaginaPersonagem::FechaJanela;
    d.FichaDisponivel = [] {
        if (!FrmCamPer)
            return false;
        IFabricaFichas &f = FrmCamPer->Fabrica();
        // Asking has an effect: a sheet page that does not exist yet is created here, and the
        // answer is false only when that fails too.
        return f.Existe(PaginaPer::Ficha) || f.Cria(PaginaPer::Ficha);
    };
    d.CalculoMostrado = PaginaPersonagem::CalculoMostrado;
    d.MostraPagina = [](const QString &titulo, const QString &html, const QList<QUrl> &imagens) {
        // Each call opens a window of its own, so several descriptions can be open at once. It
        // belongs to FrmPersona and deletes itself when closed, together with the page and buttons
        // it holds.
        auto *janela = new QWidget(FrmPersona, Qt::Window);
        janela->setObjectName(QStringLiteral("FrmDescricaoPersonagem"));
        janela->setAttribute(Qt::WA_DeleteOnClose);
        janela->setWindowTitle(titulo);
        auto *v = new QVBoxLayout(janela);
        auto *pagina = new TPaginaLeitura(janela);
        pagina->setObjectName(QStringLiteral("WBDescricao"));
        pagina->MostrarTexto(html, imagens);
        v->addWidget(pagina, 1);
        auto *botoes = new QHBoxLayout;
        botoes->addStretch(1);
        auto *imprimir = new QPushButton(QStringLiteral("Imprimir"), janela);
        imprimir->setObjectName(QStringLiteral("BtnImprimirDescricao"));
        auto *fechar = new QPushButton(QStringLiteral("Fechar"), janela);
        // The page is given as the context object, so the connection ends with it and the captured
        // pointer is not used after the page is gone.
        QObject::connect(imprimir, &QPushButton::clicked, pagina, [pagina] { pagina->ImprimirComDialogo(); });
        QObject::connect(fechar, &QPushButton::clicked, janela, &QWidget::close);
        botoes->addWidget(imprimir);
        botoes->addWidget(fechar);
        v->addLayout(botoes);
        janela->resize(820, 660);
        Shell::AbrirDialogo(janela);
        janela->show();
        janela->raise();
    };
    return d;
}

// --- Opening and layout.

void TFrmPersona::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. Running FormShow for those would lock and reload a page the user is working on.
    if (!event->spontaneous())
        FormShow();
}

// Prepares the page and leaves the filling to TShowTimer, which runs from the event loop once this
// returns. vPreenchendo is raised first, so that nothing changed from here until the fill ends is
// taken for an edit by Desabilita.
void TFrmPersona::FormShow()
{
    PersonaUi::TTraco t("FormShow");
    TSessao &s = Sessao();
    s.CallingFormName = QStringLiteral("FrmPersona");
    s.vPreenchendo = true;
    setWindowTitle(QStringLiteral("Tavro       (") + s.vVersao + QStringLiteral(")       ") + EstadoPersonagem().PerNome);
    Aparencia::Tema(this);
    const bool medieval = s.vTema == Temas::Medieval;
    LayCarObr->setStyleSheet(medieval ? QStringLiteral("QWidget#LayCarObr { background: #F3DFC1; border: 1px solid #8B4513; }")
                                      : QStringLiteral("QWidget#LayCarObr { background: #F6F4EF; border: 1px solid #000000; }"));
    // Makes Qt paint the background and border given in the style sheet for this widget.
    LayCarObr->setAttribute(Qt::WA_StyledBackground, true);
    Aparencia::SetSize(this);
    // Allows TResizeTimer one widening for this showing of the page; it clears the flag as it
    // reads it.
    m_ampliar = true;
    LayScroll->hide();
    RacaAplicada = false;
    LayCaracter->setEnabled(false);
    // Until the page is filled it still holds the last visit's values: a pick made now
    // would be overwritten by the fill.
    TCPersona->setEnabled(false);
    LayGuia->setEnabled(false);
    const QString glossario = Ligacoes().Glossario ? Ligacoes().Glossario() : QString();
    BtnInfSex->setEnabled(EnderecoGlossario(glossario).isValid());
    TShow->start();
}

// Blanks the whole page for a new character. Preenche calls it before it sets any value, as a
// later call would wipe what had been filled.
void TFrmPersona::Novo()
{
    // A new character: nothing of the last one shows.
    LbNmCMP->setText(QStringLiteral("Campanha"));
    MemCamp->clear();
    GridPlays->setRowCount(0);
    // The search goes through all levels, so it also finds the line edits that live inside
    // editable combos and date edits. Those are left out here: the combos are reset by the loop
    // below, and a date edit's text belongs to its date.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        if (!qobject_cast<QComboBox *>(e->parent()) && !qobject_cast<QDateEdit *>(e->parent()))
            e->clear();
    for (QComboBox *c : findChildren<QComboBox *>())
        c->setCurrentIndex(-1);
    for (QPlainTextEdit *m : findChildren<QPlainTextEdit *>())
        m->clear();
    for (QTableWidget *g : findChildren<QTableWidget *>()) {
        g->clearContents();
        // Each grid keeps one empty row. This also applies to GridPlays, which was cut to none
        // above and ends with one.
        g->setRowCount(1);
    }
    ActEdita();
}

// Second step of opening, run once per start because the timer is stopped first. The fill happens
// only if recarregarIdentidade asks for it, so coming back to an unchanged character keeps what
// the page holds. After that the page is unlocked, the layout timer started and FormReady set.
void TFrmPersona::TShowTimer()
{
    PersonaUi::TTraco t("TShowTimer");
    TShow->stop();
    TSessao &s = Sessao();
    TEstadoPersonagem &e = EstadoPersonagem();
    if (e.recarregarIdentidade)
        Preenche();
    // Filled: what changes from now on is the user's. A pick made before the layout step
    // below ran was taken for the fill and left Salvar off.
    s.vPreenchendo = false;
    TCPersona->setEnabled(true);
    LayGuia->setEnabled(true);
    // Always: domains, description caption, the strip, the pollers.
    LayDOM->setVisible(e.dominio);
    LayDivDom->setFixedHeight(e.dominio ? 170 : 48);
    MostraNotaDominios();
    LbDesc->setText(s.vMestre ? QStringLiteral("Cargo \\ Local do PDM (40 caracteres)")
                              : QStringLiteral("Breve Descrição ou Título (40 caracteres)"));
    TResize->start();
    BtnRedzClick();
    s.FormReady = true;
    if (Ligacoes().Retornos)
        Ligacoes().Retornos(EtapasMontagem::RetornoNormal);
}

// Fills the page from the loaded character. The order matters: controls are reset, a new
// character's page is blanked, and only then are values written. The templates come after the
// stored alignment because they may override it. Most handlers set off by these writes do not mark
// the page as changed, as FormShow raised vPreenchendo beforehand.
void TFrmPersona::Preenche()
{
    TSessao &s = Sessao();
    TEstadoPersonagem &e = EstadoPersonagem();
    const TPersonagemRegras &r = PersonagemRegras();
    const TCampanha &cmp = Campanha();
    const bool campanha = Guia::NaCampanha(s.vID_CMP);

    // Fixed starting state.
    for (QLineEdit *x : {EdtCorCab, EdtTpCab, EdtCorEye})
        x->hide();
    BtnAddIDM->setEnabled(false);
    Obrigatorio(false);
    BtnSalvar->setEnabled(false);
    LayEsc->hide();
    LayMap->setEnabled(cmp.vMapa != 2);
    // Emptied so that no items from the last character remain. Further down, EscolhePersona can
    // then add the stored value as an item of its own, without the full list having been read.
    for (QComboBox *c : {CmbRac, CmbDOM, CmbOrg1, CmbOrg2, CmbDivindade, CmbCar[0], CmbCar[1], CmbCar[2], CmbDef[0],
                         CmbDef[1], CmbDef[2]})
        c->clear();
    MemCamp->clear();
    if (s.vPerNovo)
        Novo();
    e.recarregarIdentidade = false;

    // Names and campaign.
    EdtNome->setText(e.PerNome);
    EdtOutros->setText(PersonaUi::Persona("Titulo"));
    LbNmCMP->setText(campanha ? cmp.vNomeCampanha : QStringLiteral("Campanha"));
    if (campanha)
        MemCamp->setPlainText(cmp.vResumoRegras);
    EscolhePersona(CmbRac, e.nomeRaca, true);
    if (CmbRac->count() == 0) {
        // The race combo's one empty item: the editor lists the races on a click.
        CmbRac->addItem(QString());
        CmbRac->setCurrentIndex(0);
    }
    // Keeps the stored index within the combo: with three items, 7 becomes 2, and anything below
    // -1 becomes -1, meaning nothing selected. An empty combo has both limits at -1, so the range
    // stays valid.
    CmbTen1->setCurrentIndex(std::clamp(PersonaUi::Indice(PersonaUi::Persona("Tendencia1")), -1, CmbTen1->count() - 1));
    CmbTen2->setCurrentIndex(std::clamp(PersonaUi::Indice(PersonaUi::Persona("Tendencia2")), -1, CmbTen2->count() - 1));

    // Templates and form.
    m_modelosListados = {};
    m_metodoFormas = 0;
    // Fills one template slot; it is used for both. The item that asks for the list goes in first
    // and the stored template is added after it and selected.
    const auto modelo = [&](const QString &id, const QString &registro, QComboBox *combo, QLineEdit *ajuste,
                            QComboBox *nivel, const char *chaveAjuste, const char *chaveNivel) {
        combo->clear();
        combo->addItem(QString::fromUtf8(ModelosPersona::Listar));
        combo->setCurrentIndex(-1);
        if (id.trimmed().isEmpty()) {
            // A slot without a template adds nothing to the total level adjustment.
            ajuste->clear();
            return;
        }
        EscolhePersona(combo, Uteis::GetTag(registro, QStringLiteral("MODELO")), true);
        ajuste->setText(PersonaUi::LeFicha(QStringLiteral("Modelo"), QLatin1String(chaveAjuste)));
        PersonaUi::Niveis(nivel, r.nivel, PersonaUi::LeFicha(QStringLiteral("Modelo"), QLatin1String(chaveNivel)));
        // An alignment set by the template replaces the one selected above from the character's
        // own data. The second template is filled after the first, so where both name an alignment
        // the second one's stands.
        const QString t1 = Uteis::GetTag(registro, QStringLiteral("TENDENCIA1")).trimmed();
        const QString t2 = Uteis::GetTag(registro, QStringLiteral("TENDENCIA2")).trimmed();
        if (!t1.isEmpty())
            CmbTen1->setCurrentIndex(CmbTen1->findText(t1));
        if (!t2.isEmpty())
            CmbTen2->setCurrentIndex(CmbTen2->findText(t2));
    };
    modelo(e.idModelo, e.registroModelo, CmbMod, EdtModAjst, CmbModNv, "Ajuste", "MOD_NV");
    // The second slot is offered only when the first holds a template with a positive id.
    LayMod2->setVisible(Identidade::IdPositivo(e.idModelo));
    modelo(e.idModelo2, e.registroModelo2, CmbMod2, EdtModAjst2, CmbModNv2, "Ajuste2", "MOD_NV2");
    CmbForma->clear();
    CmbForma->addItem(QString::fromUtf8(ModelosPersona::Listar));
    CmbForma->setCurrentIndex(-1);
    EdtFrmAjst->clear();
    if (!e.idForma.trimmed().isEmpty()) {
        EscolhePersona(CmbForma, Uteis::GetTag(r.registroCorpoAlt, QStringLiteral("MONSTRO")), true);
        EdtFrmAjst->setText(PersonaUi::LeFicha(QStringLiteral("Forma"), QStringLiteral("Ajuste")));
        PersonaUi::Niveis(CmbFrmNv, r.nivel, PersonaUi::LeFicha(QStringLiteral("Forma"), QStringLiteral("FRM_NV")));
        const QString tipo = PersonaUi::LeFicha(QStringLiteral("Forma"), QStringLiteral("TIPO"));
        RbFrm01->setChecked(tipo == QLatin1String("Desejo"));
        RbFrm02->setChecked(tipo == QLatin1String("Metamorfose"));
        RbFrm03->setChecked(tipo == QLatin1String("Objetos"));
    }

    // Person.
    DataNac->setDate(Identidade::NascimentoCarregado(PersonaUi::Persona("Aniversario"), campanha, cmp.vDataCamp, PersonaUi::Persona("Idade")));
    EdtApelido->setText(PersonaUi::Persona("Apelido"));
    EdtIdade->setText(PersonaUi::Persona("Idade"));
    EdtAltura->setText(PersonaUi::Persona("Altura"));
    CmbSexo->setCurrentIndex(std::clamp(PersonaUi::Indice(PersonaUi::Persona("Sexo")), -1, CmbSexo->count() - 1));
    // Held between 0 and 3 because the page has three slots for each kind. A campaign value of 5
    // shows three, and a negative one hides the row.
    const int nCar = std::clamp(cmp.vCaracteristicas, 0, 3), nDef = std::clamp(cmp.vDefeitos, 0, 3);
    LayCarObr->setFixedHeight(Identidade::AlturaFaixa(nCar, nDef));
    LayPerCaract->setVisible(nCar > 0);
    LayDefeitos->setVisible(nDef > 0);
    const char *const chavesCar[3] = {"Carcact01", "Carcact02", "Carcact03"};
    const char *const chavesDef[3] = {"Defeito01", "Defeito02", "Defeito03"};
    // Slot i shows while i is below the count: with two traits, slots 0 and 1 appear and slot 2 is
    // hidden.
    for (int i = 0; i < 3; ++i) {
        LayCar[i]->setVisible(nCar > i);
        LayDef[i]->setVisible(nDef > i);
        if (nCar > i) {
            // The trait combos were emptied above, so a stored trait is added here first;
            // otherwise findText would not find it and the slot would show nothing.
            if (CmbCar[i]->count() <= 1 && !PersonaUi::Persona(chavesCar[i]).isEmpty())
                CmbCar[i]->addItem(PersonaUi::Persona(chavesCar[i]));
            CmbCar[i]->setCurrentIndex(CmbCar[i]->findText(PersonaUi::Persona(chavesCar[i])));
        }
        if (nDef > i) {
            if (CmbDef[i]->count() <= 1 && !PersonaUi::Persona(chavesDef[i]).isEmpty())
                CmbDef[i]->addItem(PersonaUi::Persona(chavesDef[i]));
            CmbDef[i]->setCurrentIndex(CmbDef[i]->findText(PersonaUi::Persona(chavesDef[i])));
        }
    }
    CmbSx->setCurrentIndex(CmbSx->findText(PersonaUi::Persona("Sexualidade")));
    EdtPeso->setText(PersonaUi::Persona("Peso"));
    // Each feature of the character's looks is stored under two keys: the one ending in C selects
    // the combo's item, the one ending in E fills the text beside it.
    const auto aparencia = [](QComboBox *c, QLineEdit *x, const char *chaveC, const char *chaveE) {
        c->setCurrentIndex(c->findText(PersonaUi::Persona(chaveC)));
        x->setText(PersonaUi::Persona(chaveE));
    };
    aparencia(CmbCorCab, EdtCorCab, "CorCabeloC", "CorCabeloE");
    aparencia(CmbTpCab, EdtTpCab, "TipoCabeloC", "TipoCabeloE");
    aparencia(CmbCorEye, EdtCorEye, "CorOlhosC", "CorOlhosE");
    aparencia(CmbCorPele, EdtCorPele, "CorPeleC", "CorPeleE");
    EdtLink->setText(PersonaUi::Persona("Link"));
    EdtToken->setText(PersonaUi::Persona("Token"));

    // Beliefs, background and lists.
    if (!e.divindade.isEmpty())
        EscolhePersona(CmbDivindade, e.divindade, true);
    CmbEscEsp->setCurrentIndex(CmbEscEsp->findText(PersonaUi::Persona("EscolaEspecial")));
    CmbEscPro1->setCurrentIndex(CmbEscPro1->findText(PersonaUi::Persona("EscolaProibida1")));
    CmbEscPro2->setCurrentIndex(CmbEscPro2->findText(PersonaUi::Persona("EscolaProibida2")));
    const QString org1 = PersonaUi::LeFicha(QStringLiteral("Persona"), QString::fromUtf8("Organização"));
    const QString org2 = PersonaUi::LeFicha(QStringLiteral("Persona"), QString::fromUtf8("Organização2"));
    // The stored organisation is added only while the combo has one item at most. Once a full list
    // is loaded, a value absent from it leaves nothing selected.
    if (!org1.isEmpty())
        EscolhePersona(CmbOrg1, org1, CmbOrg1->count() <= 1);
    if (!org2.isEmpty())
        EscolhePersona(CmbOrg2, org2, CmbOrg2->count() <= 1);
    // A new character has no size until one is chosen, whatever the engine assumes.
    const bool semTamanho = s.vPerNovo && PersonaUi::Persona("Tamanho").isEmpty();
    CmbTAM->setCurrentIndex(semTamanho ? -1 : std::clamp(r.tamanho, -1, CmbTAM->count() - 1));
    // All the notes are stored in one field, which Historico::Le splits into one text for each of
    // the page's boxes.
    const Historico::TMemos memos = Historico::Le(Uteis::GetTag(e.registroPersonagem, QStringLiteral("ANOTACOES")));
    for (int i = 0; i < Historico::Quantos; ++i)
        Mem[i]->setPlainText(memos[i]);
    MostraIdiomas();
    LayEsc->setVisible(Identidade::UsaEscolas(r.niveisClasse));
    GridDOM->setRowCount(0);
    // Text without a digit gives no rows at all. Empty parts are skipped, so "3,,7" makes two
    // rows, for 3 and 7, each with its id in column 0 and the name looked up for column 1.
    if (std::any_of(e.dominios.begin(), e.dominios.end(), [](QChar c) { return c.isDigit(); })) {
        for (const QString &id : e.dominios.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const int row = GridDOM->rowCount();
            GridDOM->setRowCount(row + 1);
            GridDOM->setItem(row, 0, new QTableWidgetItem(id.trimmed()));
            GridDOM->setItem(row, 1, new QTableWidgetItem(Uteis::LookupName(QStringLiteral("dados"), QStringLiteral("dominio"),
                                                                               QStringLiteral("DOMINIO"), id.trimmed())));
        }
    }
}

// Last step of opening, and run again whenever TResize is started. It sizes the grids and combos
// to the current width, then settles the strip and the session flags.
void TFrmPersona::TResizeTimer()
{
    TResize->stop();
    TSessao &s = Sessao();
    if (s.Crinado)
        return;
    Aparencia::GetSize(this);
    const int w = width();
    // The name column takes what the other parts leave, but at least 120: a width of 800 gives
    // 629, while 250 would give 79 and is raised to 120.
    GridIDM->setColumnWidth(1, std::max(120, w - 171));
    GridDOM->setColumnWidth(1, std::max(120, GridDOM->width() - 26));
    // Gives 24 for each row plus a margin that shrinks as rows are added: 1 row gives 24 + 19 =
    // 43, 5 rows give 120 + 15 = 135, and from 20 rows on there is no margin.
    const auto altura = [](int linhas) { return 24 * linhas + std::max(0, 20 - linhas); };
    GridIDM->setFixedHeight(altura(GridIDM->rowCount()));
    GridPlays->setFixedHeight(altura(GridPlays->rowCount()));
    LayModelos->setVisible(Campanha().vModelos >= 0);
    const int nCar = std::clamp(Campanha().vCaracteristicas, 0, 3), nDef = std::clamp(Campanha().vDefeitos, 0, 3);
    // The row's width less the spacing between the combos; the defects' row also holds "?".
    const int linha = LayPerCaract->width();
    // A kind with a count of zero is skipped, as its combos are hidden. The others share the row's
    // width evenly, with at least 60 each.
    for (int i = 0; i < 3; ++i) {
        if (nCar > 0)
            LayCar[i]->setFixedWidth(std::max(60, Identidade::LarguraCombo(linha, nCar) - 4));
        if (nDef > 0)
            LayDef[i]->setFixedWidth(
                std::max(60, Identidade::LarguraCombo(linha - BtnInfCarac->sizeHint().width() - 4, nDef) - 4));
    }
    if (ImgObriga->isVisible())
        ImgObriga->setGeometry(LayCarObr->rect());
    LayGuia->Layout(LayGuia->Expandido(), w);
    // The width it opened with is whichever form last recorded one: narrower than the page
    // needs, it widens once as far as the screen allows rather than scroll sideways.
    if (std::exchange(m_ampliar, false)) {
        // If the page did widen, the sizes above were worked out for the old width, so the timer
        // starts once more. The flag is already off by then, so the second pass does not widen
        // again and the repeats end.
        Aparencia::AmpliarAoConteudo(this);
        if (width() != w)
            TResize->start();
    }
    Habilita();
    // Must be cleared before the Desabilita call below, which returns without doing anything while
    // it is set.
    s.vPreenchendo = false;
    // Unsaved changes (an applied race among them) keep the strip locked.
    if (BtnSalvar->isEnabled())
        Desabilita();
    s.FormReady = true;
}

void TFrmPersona::ActEdita()
{
    TCPersona->setCurrentWidget(TabEdita);
}

void TFrmPersona::ActCMP()
{
    TCPersona->setCurrentWidget(TabCamp);
}

// Fills the campaign tab's grid through the link, then colours row 0 and sets the height. The
// height follows TResizeTimer's formula, so three rows give 72 + 17 = 89. Entrada calls it before
// it shows the tab, so the members are read again on each visit.
void TFrmPersona::MontaCMP()
{
    PersonaUi::TTraco t("MontaCMP");
    if (Ligacoes().MontaCMP)
        Ligacoes().MontaCMP(GridPlays);
    // The titles' row in the grid's heading colour, text dark on it in either theme.
    for (int c = 0; GridPlays->rowCount() > 0 && c < GridPlays->columnCount(); ++c)
        if (QTableWidgetItem *i = GridPlays->item(0, c)) {
            i->setBackground(QColor(0xDA, 0xD6, 0xCC));
            i->setForeground(QColor(0x20, 0x20, 0x20));
        }
    GridPlays->setFixedHeight(24 * GridPlays->rowCount() + std::max(0, 20 - GridPlays->rowCount()));
}

// Opens the rating of the member in the current row. A master is turned away, and so are the
// titles' row and a grid with no current row. Column 0 must hold a positive id, otherwise the user
// is asked to pick someone.
void TFrmPersona::BtnAvaliarClick()
{
    PersonaUi::TTraco t("BtnAvaliarClick");
    const int linha = GridPlays->currentRow();
    if (Sessao().vMestre || linha <= 0)
        return;
    bool ok = false;
    const qlonglong id = PersonaUi::Celula(GridPlays, linha, 0).trimmed().toLongLong(&ok);
    if (!ok || id <= 0) {
        if (Ligacoes().Alerta)
            Ligacoes().Alerta(QStringLiteral("Defina um Jogador ou Mestre para Avaliar!"));
        return;
    }
    if (Ligacoes().Avalia)
        Ligacoes().Avalia(QString::number(id), this);
}

// Starts a player's departure from the campaign, which needs a rating of the master first. With
// one on record, it asks for confirmation and SairCampanha does the rest once the answer is yes.
// Without one, it explains why, prepares the note and opens the rating of the master, taken from
// row 1 just below the titles.
void TFrmPersona::BtnCmpSairClick()
{
    PersonaUi::TTraco t("BtnCmpSairClick");
    const TSessao &s = Sessao();
    if (s.vMestre)
        return;
    bool ok = false;
    const qlonglong mestre = PersonaUi::Celula(GridPlays, 1, 0).trimmed().toLongLong(&ok);
    if (!ok || mestre <= 0)
        return;
    const QString nome = Campanha().vNomeCampanha;
    const QString avaliacao = Ligacoes().AvaliacaoMestre ? Ligacoes().AvaliacaoMestre(QString::number(mestre)) : QString();
    if (!avaliacao.isEmpty()) {
        const auto per = Uteis::IdValido(s.vID_PER);
        const auto cmp = Uteis::IdValido(s.vID_CMP);
        if (!per || *per <= 0 || !cmp || *cmp <= 0 || !Ligacoes().PerguntaSair)
            return;
        Ligacoes().PerguntaSair(QStringLiteral("Confirma sair da Campanha ") + nome + QStringLiteral("?"), int(*per),
                                QString::number(*cmp));
        return;
    }
    if (Ligacoes().Alerta)
        Ligacoes().Alerta(QStringLiteral("Antes de sair da campanha, avalie o Mestre e diga-nos porque quer sair."));
    if (Ligacoes().NotaAvaliacao)
        Ligacoes().NotaAvaliacao(QStringLiteral("Saí da Campanha: ") + nome + QStringLiteral(", Motivo: "));
    // BtnAvaliarClick rates the current row, so the master's row is selected first. The column is
    // raised to 0 because currentColumn gives -1 when no cell is current.
    GridPlays->setCurrentCell(1, std::max(0, GridPlays->currentColumn()));
    BtnAvaliarClick();
}

// Takes the character out of the campaign and rebuilds it. If the server call throws, the error is
// shown and the page stays as it is. The rebuild comes before Habilita, so the strip is not set
// from the state before leaving.
void TFrmPersona::SairCampanha(const QString &idPer, const QString &idCmp)
{
    PersonaUi::TTraco t("SairCampanha");
    try {
        if (Ligacoes().SairCampanha)
            Ligacoes().SairCampanha(idPer, idCmp);
    } catch (const std::exception &e) {
        // Nothing left on the server: the character is still in its campaign.
        if (Ligacoes().Erro)
            Ligacoes().Erro(QStringLiteral("Não foi possível sair da campanha: ") + QString::fromUtf8(e.what()));
        return;
    }
    if (Ligacoes().Montar)
        Ligacoes().Montar();
    // Out of the campaign: its tab and the tabletop leave the strip, the page goes back
    // to the character.
    Habilita();
    ActEdita();
}

// --- The strip.

void TFrmPersona::Habilita()
{
    PersonaUi::TTraco t("Habilita");
    const TEstadoPersonagem &e = EstadoPersonagem();
    // The strip decides on its own entries first; the page's controls follow. The alignment combos
    // are locked only by the first template's record, and the characteristics open once the
    // character has a race.
    LayGuia->Habilita();
    // A template that always fixes the alignment leaves nothing to choose.
    const bool fixa = Uteis::GetTag(e.registroModelo, QStringLiteral("TENDENCIAF")).trimmed() == QLatin1String("Sempre");
    CmbTen1->setEnabled(!fixa);
    CmbTen2->setEnabled(!fixa);
    LayCaracter->setEnabled(!e.idRaca.trimmed().isEmpty());
}

// Marks the page as having unsaved changes: the strip is restricted and Salvar is turned on. The
// state of BtnSalvar is also the record of this, as TResizeTimer reads it to restore the
// restriction after Habilita. Calls made during the fill are ignored.
void TFrmPersona::Desabilita()
{
    if (Sessao().vPreenchendo)
        return;
    LayGuia->BtnTop[Guia::TPER]->setEnabled(true);
    LayGuia->Desabilita(Guia::TPER, {Guia::VTT, Guia::TCMP, Guia::Desc});
    BtnSalvar->setEnabled(true);
}

// Acts on an entry chosen in the strip. The two that are tabs of this page work at any time. The
// description and the other pages wait for FormReady, except VTT, which is passed on even before
// that.
void TFrmPersona::Entrada(int entrada)
{
    TSessao &s = Sessao();
    switch (entrada) {
    case Guia::TPER:
        ActEdita();
        return;
    case Guia::TCMP:
        MontaCMP();
        ActCMP();
        return;
    case Guia::Desc:
        if (!s.FormReady)
            return;
        // Set before the call, so the description page finds the caller's name in the session when
        // it opens.
        s.CallingFormName = QStringLiteral("FrmFichas");
        Descricoes::Navegar(this);
        return;
    default:
        break;
    }
    if (!s.FormReady && entrada != Guia::VTT)
        return;
    if (Ligacoes().Navega)
        Ligacoes().Navega(entrada, this);
}

// --- The common change handler.

void TFrmPersona::EdtNomeChange(QObject *sender)
{
    if (!Pronto())
        return;
    PersonaUi::TTraco t("EdtNomeChange");
    TSessao &s = Sessao();
    TEstadoPersonagem &e = EstadoPersonagem();
    for (QLineEdit *x : {EdtNome, EdtApelido})
        if (sender == x) {
            const QString limpo = Uteis::StripQuotesCommas(x->text());
            if (limpo != x->text()) {
                // Without the blocker, writing the cleaned text back would raise the change signal
                // and run this handler again inside itself.
                const QSignalBlocker b(x);
                x->setText(limpo);
            }
        }
    if (sender == EdtIdade) {
        const bool campanha = Guia::NaCampanha(s.vID_CMP);
        // The birth date follows the age as typed, not the age last saved.
        if (PersonaUi::Persona("Aniversario").isEmpty() && campanha)
            DataNac->setDate(Identidade::NascimentoPelaIdade(Campanha().vDataCamp, EdtIdade->text()));
        // The category follows every key; whether the age is allowed is said when the user
        // leaves the field (a first digit is no age yet).
        bool ok = false;
        const int idade = EdtIdade->text().trimmed().toInt(&ok);
        // An empty or partly typed age, zero, or a character without a race leaves the age
        // category at its last value.
        if (ok && idade > 0 && Identidade::IdPositivo(e.idRaca)) {
            const TIdadesRaca idades = Ligacoes().Idades ? Ligacoes().Idades(e.idRaca) : TIdadesRaca{};
            e.categoriaIdade = Identidade::CategoriaIdade(idade, idades);
        }
    }
    // Read after the cleaning above, so the name kept in the character's state has no quotes or
    // commas.
    e.PerNome = EdtNome->text();
    // With no size selected the index is -1, and the size in the rules is left as it was.
    if (CmbTAM->currentIndex() >= 0)
        PersonagemRegras().tamanho = CmbTAM->currentIndex();
    Desabilita();
}

// --- Leaving.

void TFrmPersona::BtnCloseClick()
{
    PersonaUi::TTraco t("BtnCloseClick");
    TSessao &s = Sessao();
    TLigacoesPersona &l = Ligacoes();
    BtnCancelClick();
    // While this is set, FormClose stops before it shows the hub. The destination is decided below
    // by Fechamento::Fechar, so a close event raised on the way does not open a second one.
    m_fechando = true;
    hide();
    TSituacaoFecha sit;
    sit.pagina = TSituacaoFecha::Identidade;
    sit.mestre = s.vMestre;
    sit.idPer = s.vID_PER;
    sit.hubIdPer = l.CampoAdm ? l.CampoAdm() : QString();
    // Without a sheet form to return to (this version may have none), closing ends the visit.
    sit.terminaVisita = s.vFichaPendente || !(l.FichaDisponivel && l.FichaDisponivel());
    sit.calculoMostrado = l.CalculoMostrado && l.CalculoMostrado();
    const TFechamento f = Fechamento::Fechar(sit);
    PersonagemUi::AplicaFechamento(f, l, this, true);
    m_fechando = false;
}

// Handles the window being closed directly, without the page's own button. A player always goes
// back to the hub; a master does only when the hub is on this same character.
void TFrmPersona::FormClose()
{
    PersonaUi::TTraco t("FormClose");
    TSessao &s = Sessao();
    TLigacoesPersona &l = Ligacoes();
    if (s.vMestre)
        s.vPDJ = false;
    if (m_fechando)
        return;
    if (!s.vMestre || Fechamento::NoHub(s.vID_PER, l.CampoAdm ? l.CampoAdm() : QString())) {
        s.FormReady = false;
        if (l.MostraHub)
            l.MostraHub();
    }
}

void TFrmPersona::closeEvent(QCloseEvent *event)
{
    FormClose();
    QWidget::closeEvent(event);
}

// Gathers the description from the page's controls, so changes not yet saved are included, and
// shows it in a reading window. Printing itself is started from a button in that window.
void TFrmPersona::BtnImprimirClick()
{
    PersonaUi::TTraco t("BtnImprimirClick");
    // Nothing selected becomes nullopt, so the description can tell it apart from an item whose
    // text is empty.
    const auto escolha = [](const QComboBox *c) -> Descricao::TEscolha {
        if (c->currentIndex() < 0)
            return std::nullopt;
        return c->currentText();
    };
    const auto linhas = [](const QTableWidget *g, int primeira) {
        QStringList l;
        // Takes the names from column 1 and passes over missing cells. The starting row differs by
        // grid: languages start at 1, while the domains' grid has no titles' row and starts at 0.
        for (int r = primeira; r < g->rowCount(); ++r)
            if (const QTableWidgetItem *i = g->item(r, 1))
                l << i->text();
        return l;
    };
    Descricao::TDadosDescricao d;
    d.nome = EstadoPersonagem().PerNome.isEmpty() ? EdtNome->text() : EstadoPersonagem().PerNome;
    d.apelido = EdtApelido->text();
    d.raca = escolha(CmbRac);
    d.modelo = escolha(CmbMod);
    d.imagem = EdtLink->text();
    d.idade = EdtIdade->text();
    d.altura = EdtAltura->text();
    d.tamanho = CmbTAM->currentText();
    d.peso = EdtPeso->text();
    d.sexo = CmbSexo->currentText();
    d.lei = CmbTen1->currentText();
    d.moral = CmbTen2->currentText();
    d.nascimento = DataNac->text();
    d.sexualidade = escolha(CmbSx);
    d.idiomas = linhas(GridIDM, 1); // row 0 holds the titles
    d.corCabelo = CmbCorCab->currentText();
    d.tipoCabelo = CmbTpCab->currentText();
    d.olhos = CmbCorEye->currentText();
    d.pele = CmbCorPele->currentText();
    d.escola = escolha(CmbEscEsp);
    d.proibida1 = escolha(CmbEscPro1);
    d.proibida2 = CmbEscPro2->currentText();
    d.divindade = escolha(CmbDivindade);
    d.dominios = linhas(GridDOM, 0);
    d.organizacao = escolha(CmbOrg1);
    d.organizacao2 = escolha(CmbOrg2);
    d.outros = EdtOutros->text();
    for (int m = 0; m < Historico::Quantos; ++m)
        d.memos[std::size_t(m)] = Mem[std::size_t(m)]->toPlainText();
    QList<QUrl> imagens;
    const QUrl link(d.imagem.trimmed());
    // Only a web address is passed on as an image to load. Any other text, such as a local path,
    // leaves the list of images empty, though it is still in the description's data.
    if (link.isValid() && (link.scheme() == QLatin1String("http") || link.scheme() == QLatin1String("https")))
        imagens << link;
    if (Ligacoes().MostraPagina)
        Ligacoes().MostraPagina(d.nome, Descricao::Pagina(d), imagens);
}
