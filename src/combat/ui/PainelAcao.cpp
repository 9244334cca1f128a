/*
 * Builds the panel that describes a picked action and prepares it to be switched on or off. A pick
 * enters through ListBoxClick, which packs session and service state into a Detalhe::TEstado, lets
 * Detalhe::Prepara decide, writes the changed state back and passes the result to Aplica for
 * display. The benefit string in Sessao().vBENEFICIOS links the steps: a pick sets it, and a
 * stance choice or a dice roll may replace it. While vMontando is set, the widgets are being
 * filled by code and their signals must not count as user choices. The host's hooks are optional,
 * so each is tested before it is called.
 */
#include "PainelAcao.h"

#include "AberturaDescricao.h"
#include "Aparencia.h"
#include "CodigoAcao.h"
#include "Dice.h"
#include "IniStore.h"
#include "Mensagem.h"
#include "Respostas.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Stores.h"
#include "Temas.h"
#include "Texto.h"
#include "Trace.h"
#include "Vizinhos.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <exception>

namespace {

// The panel built last, for the answer handler in RegistraRespostas, which is static and has no
// panel of its own. A QPointer turns null when the widget is destroyed, so an answer may arrive
// after the panel has gone.
QPointer<TPainelAcao> g_atual;

// The pair is replaced before the lone return: in the other order "a\r\nb" would become "a\n\nb",
// with an extra blank line.
QString Linhas(const QString &t)
{
    QString r = t;
    r.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    r.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return r;
}

// Clears the busy flag on every way out of a run.
struct TMontando {
    // The destructor writes false instead of the earlier value, so two of these must not overlap.
    // ListBoxClick keeps to this by leaving when the flag is already set.
    TMontando() { Sessao().vMontando = true; }
    ~TMontando() { Sessao().vMontando = false; }
};

}

// The id's kind decides which number the rules browser gets: the decoded spell number, the whole
// id for a rule, or the digits of the source code for a list action. For example, ORG "TAL_57"
// gives "57" with Talentos. Other kinds, a source without digits and an unlisted prefix give no
// page.
std::optional<TLeituraAcao> LeituraAcao(const TAcaoSelecionada &s)
{
    const int id = Acoes::LeId(s.ID, nullptr);
    const Acoes::TAcaoDecodificada d = Acoes::Decodifica(id);
    if (d.tipo == Acoes::TTipoAcao::Magia)
        return TLeituraAcao{QString::number(d.magia), s.ACAO, Descricoes::Magias};
    if (d.tipo == Acoes::TTipoAcao::Regra)
        return TLeituraAcao{QString::number(id), s.ACAO, Descricoes::Acoes};
    if (d.tipo != Acoes::TTipoAcao::Lista)
        return std::nullopt;
    const QString fonte = Uteis::DigitsOnly(s.ORG);
    if (fonte.isEmpty())
        return std::nullopt;
    static const struct {
        const char *prefixo;
        Descricoes::TipoEntrada tipo;
    } tipos[] = {{"TAL_", Descricoes::Talentos},
                 {"ITM_", Descricoes::Itens},
                 {"HAB_", Descricoes::Habilidades},
                 {"MAT_", Descricoes::Materiais},
                 {"CAR_", Descricoes::CaracteristicasDefeitos},
                 {"DEF_", Descricoes::CaracteristicasDefeitos}};
    // The prefix may stand anywhere in ORG, and the first match in table order wins.
    for (const auto &t : tipos)
        if (s.ORG.contains(QLatin1String(t.prefixo)))
            return TLeituraAcao{fonte, s.ACAO, t.tipo};
    return std::nullopt;
}

// Builds the rows from top to bottom once; later picks change just their content and visibility.
// The stance and rounds rows start hidden because they depend on the picked action.
TPainelAcao::TPainelAcao(QWidget *pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("PainelAcao"));
    g_atual = this;
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);

    LbAcao = new QLabel(this);
    LbAcao->setObjectName(QStringLiteral("LbAcao"));
    LbAcao->setWordWrap(true);
    QFont negrito = LbAcao->font();
    negrito.setBold(true);
    negrito.setPointSizeF(negrito.pointSizeF() * 1.2);
    LbAcao->setFont(negrito);
    raiz->addWidget(LbAcao);

    LbInf2 = new QLabel(this);
    LbInf2->setObjectName(QStringLiteral("LbInf2"));
    raiz->addWidget(LbInf2);
    auto *auto_ = new QHBoxLayout;
    GlyAuto = new QLabel(this);
    GlyAuto->setObjectName(QStringLiteral("GlyAuto"));
    GlyAuto->setFixedSize(24, 24);
    GlyAuto->setScaledContents(true);
    LbInf3 = new QLabel(this);
    LbInf3->setObjectName(QStringLiteral("LbInf3"));
    LbInf3->setWordWrap(true);
    auto_->addWidget(GlyAuto);
    auto_->addWidget(LbInf3, 1);
    raiz->addLayout(auto_);

    LayMTT = new QWidget(this);
    LayMTT->setObjectName(QStringLiteral("LayMTT"));
    auto *mtt = new QHBoxLayout(LayMTT);
    mtt->setContentsMargins(0, 0, 0, 0);
    auto *lbMtt = new QLabel(QStringLiteral("Postura:"), LayMTT);
    CmbMTT = new QComboBox(LayMTT);
    CmbMTT->setObjectName(QStringLiteral("CmbMTT"));
    mtt->addWidget(lbMtt);
    mtt->addWidget(CmbMTT, 1);
    // This signal also fires when Aplica fills the list, so CmbMTTChange has to tell the two cases
    // apart.
    connect(CmbMTT, &QComboBox::currentIndexChanged, this, [this](int) { CmbMTTChange(); });
    LayMTT->hide();
    raiz->addWidget(LayMTT);

    MemoDesc = new QPlainTextEdit(this);
    MemoDesc->setObjectName(QStringLiteral("MemoDesc"));
    MemoDesc->setReadOnly(true);
    // The description is the one row with a stretch factor, so it takes the spare height.
    raiz->addWidget(MemoDesc, 1);

    LayCond = new QWidget(this);
    LayCond->setObjectName(QStringLiteral("LayCond"));
    auto *cond = new QHBoxLayout(LayCond);
    cond->setContentsMargins(0, 0, 0, 0);
    LbCond = new QLabel(LayCond);
    LbCond->setObjectName(QStringLiteral("LbCond"));
    LbCond->setWordWrap(true);
    CmbVal = new QComboBox(LayCond);
    CmbVal->setObjectName(QStringLiteral("CmbVal"));
    CmbVal->setMinimumWidth(70);
    BtnSort = new QPushButton(QStringLiteral("Rolar"), LayCond);
    BtnSort->setObjectName(QStringLiteral("BtnSort"));
    BtnSort->setToolTip(QStringLiteral("Rolar os dados da ação"));
    connect(BtnSort, &QPushButton::clicked, this, &TPainelAcao::BtnSortClick);
    cond->addWidget(LbCond, 1);
    cond->addWidget(CmbVal);
    cond->addWidget(BtnSort);
    raiz->addWidget(LayCond);

    LayRod = new QWidget(this);
    LayRod->setObjectName(QStringLiteral("LayRod"));
    auto *rod = new QHBoxLayout(LayRod);
    rod->setContentsMargins(0, 0, 0, 0);
    auto *lbRod = new QLabel(QStringLiteral("Duração (rodadas):"), LayRod);
    EdtRodadas = new QSpinBox(LayRod);
    EdtRodadas->setObjectName(QStringLiteral("EdtRodadas"));
    // Qt shows the special text in place of the minimum, so 0 reads "Até desativar" and counting
    // starts at 1.
    EdtRodadas->setRange(0, 9999);
    EdtRodadas->setSpecialValueText(QStringLiteral("Até desativar"));
    EdtRodadas->setToolTip(QStringLiteral("Rodadas até o efeito terminar sozinho"));
    lbRod->setBuddy(EdtRodadas);
    rod->addWidget(lbRod, 1);
    rod->addWidget(EdtRodadas);
    LayRod->hide();
    raiz->addWidget(LayRod);

    LayFich = new QWidget(this);
    LayFich->setObjectName(QStringLiteral("LayFich"));
    auto *fich = new QHBoxLayout(LayFich);
    fich->setContentsMargins(0, 0, 0, 0);
    ImgAtiva = new QLabel(LayFich);
    ImgAtiva->setObjectName(QStringLiteral("ImgAtiva"));
    ImgAtiva->setFixedSize(24, 24);
    ImgAtiva->setScaledContents(true);
    LbAtivar = new QLabel(QStringLiteral("Ativar"), LayFich);
    LbAtivar->setObjectName(QStringLiteral("LbAtivar"));
    BtnConfirma = new QPushButton(QStringLiteral("Confirmar"), LayFich);
    BtnConfirma->setObjectName(QStringLiteral("BtnConfirma"));
    connect(BtnConfirma, &QPushButton::clicked, this, [this] {
        if (Confirmar)
            Confirmar();
        else
            Vizinhos::SemLigacao(QStringLiteral("A confirmação de ações"));
    });
    BtnCancela = new QPushButton(QStringLiteral("Voltar"), LayFich);
    BtnCancela->setObjectName(QStringLiteral("BtnCancela"));
    connect(BtnCancela, &QPushButton::clicked, this, [this] {
        if (Cancelar)
            Cancelar();
    });
    fich->addWidget(ImgAtiva);
    fich->addWidget(LbAtivar, 1);
    fich->addWidget(BtnCancela);
    fich->addWidget(BtnConfirma);
    raiz->addWidget(LayFich);
    // Names and conditions may come from other users' rows: never read as markup.
    for (QLabel *l : {LbAcao, LbInf2, LbInf3, LbCond, LbAtivar})
        l->setTextFormat(Qt::PlainText);
}

void TPainelAcao::PoeImagem(QLabel *l, int indice, int &guardado)
{
    // A QLabel keeps the picture but not its place in the image list, so the index is stored
    // beside it.
    guardado = indice;
    l->setPixmap(Temas::Imagem(Temas::ListaDoTema(QStringLiteral("ImgRaros"), Sessao().vTema), indice));
}

// Drops a pick that arrives during a fill. Otherwise it resets the rows, gathers the state, has it
// decided, writes it back, and ends in a question, a partial result or a full display.
void TPainelAcao::ListBoxClick(const Acoes::TItemLista &item)
{
    TSessao &s = Sessao();
    if (s.vMontando)
        return;
    Uteis::Trace(QStringLiteral("TFrmAcoes.ListBoxClick"));
    // Created after the busy test and held to the end, so the flag also drops on the early returns
    // below.
    TMontando montando;
    LayCond->show();
    LayFich->show();
    if (MostraAlvos)
        MostraAlvos(true);
    // BtnSortClick switches the button off, so each new pick allows one more roll.
    BtnSort->setEnabled(true);
    LayMTT->hide();
    LayRod->hide();

    TServicoAcoes &servico = ServicoAcoes();
    // The sources are created on the first pick, unless SetFontes has already supplied some.
    if (!m_fontes)
        m_fontes = std::make_shared<Detalhe::TFontesPrograma>(servico.Repositorio());
    // Prepara works on this copy. If it throws, the write-back below is skipped, so the session
    // and the service do not receive a half-made selection from here.
    Detalhe::TEstado e;
    e.chamador = s.CallingFormName;
    e.idPersonagem = s.vID_PER;
    e.idCampanha = s.vID_CMP;
    e.selecionada = servico.selecionada;
    e.classeFormula = servico.classeFormula;
    e.idDono = servico.idDono;
    e.beneficios = s.vBENEFICIOS;
    e.fracasso = s.vFRACASSO;
    e.registroMagia = registroMagia;
    // The label is input as well as output: BtnSortClick reads its text to find the dice.
    e.rotuloCondicao = LbCond->text();
    Detalhe::TPainel p;
    try {
        p = Detalhe::Prepara(item, e, *m_fontes);
    } catch (const std::exception &erro) {
        // What was read so far stays; the user learns why the panel is incomplete.
        if (Alerta)
            Alerta(QStringLiteral("Não foi possível ler os detalhes da ação: ") + QString::fromUtf8(erro.what()));
        return;
    }
    // The write-back comes before the question and partial exits, so the new selection holds on
    // those paths too. Aplica also needs it, as it looks for "<ROD>" in vBENEFICIOS.
    s.vID_PER = e.idPersonagem;
    servico.selecionada = e.selecionada;
    servico.classeFormula = e.classeFormula;
    servico.idDono = e.idDono;
    s.vBENEFICIOS = e.beneficios;
    registroMagia = e.registroMagia;
    idLinha = e.idLinha;
    nomeLinha = e.nomeLinha;

    // The question is only asked here. Its "Sim" arrives later through the handler that
    // RegistraRespostas ties to the same question number.
    if (p.pergunta) {
        if (Pergunta)
            Pergunta(Detalhe::PerguntaFavoritos, QStringLiteral("Sim"), QString(), QStringLiteral("Não"),
                     Detalhe::NumeroPergunta);
        else if (Mensagem)
            Mensagem->Pergunta(Detalhe::PerguntaFavoritos, QStringLiteral("Sim"), QString(), QStringLiteral("Não"),
                               Detalhe::NumeroPergunta);
        return;
    }
    if (p.parcial)
        return;
    LbCond->setText(e.rotuloCondicao);
    Aplica(p);
    Uteis::Trace(QStringLiteral("TFrmAcoes.ListBoxClick_End"));
}

// The memo, stance, automation and value parts are optional: a missing one leaves its widget with
// what it had. The remaining texts, images and visibilities are written on each call.
void TPainelAcao::Aplica(const Detalhe::TPainel &p)
{
    if (p.memo)
        MemoDesc->setPlainText(Linhas(*p.memo));
    if (p.mtt) {
        CmbMTT->clear();
        CmbMTT->addItems(p.mtt->itens);
        // Filling an empty combo selects its first entry. Without this reset, picking that entry
        // would change no index and CmbMTTChange would not run.
        CmbMTT->setCurrentIndex(-1);
        // A negative tag keeps the tag and string from before.
        if (p.mtt->tag >= 0) {
            CmbMTTTag = p.mtt->tag;
            CmbMTTTagString = p.mtt->tagString;
        }
        LayMTT->show();
    }
    LbAtivar->setText(p.lbAtivar);
    PoeImagem(ImgAtiva, p.imgAtiva, ImgAtivaImagem);
    LbAcao->setText(p.lbAcao);
    LbInf2->setText(p.lbInf2);
    if (p.automacao) {
        LbInf3->setText(Linhas(p.automacao->texto));
        PoeImagem(GlyAuto, p.automacao->imagem, GlyAutoImagem);
    }
    if (p.valores) {
        CmbVal->clear();
        CmbVal->addItems(*p.valores);
        // A default that is not in the list gives -1 from findText, so nothing is selected then
        // either.
        CmbVal->setCurrentIndex(p.valorPadrao.isEmpty() ? -1 : CmbVal->findText(p.valorPadrao));
    }
    LayCond->setVisible(p.layCond);
    BtnSort->setVisible(p.btnSort);
    LayFich->setVisible(p.layFich);
    // Switching on an action whose rules give it no rounds: the user may give them.
    EdtRodadas->setValue(0);
    // The rounds row needs three things: a visible confirm row, an action that is not being
    // switched off, and no "<ROD>" in the benefit string.
    LayRod->setVisible(p.layFich && p.lbAtivar != QLatin1String("Desativar")
                       && !Sessao().vBENEFICIOS.contains(QLatin1String("<ROD>")));
    if (MostraAlvos)
        MostraAlvos(p.layAlvos);
    if (MostraFala)
        MostraFala(p.layFala);
    if (MostraPainel)
        MostraPainel();
}

// Swaps the description and the benefit string for those of the chosen stance, using the tag and
// string Aplica stored. When the variant changes nothing, both stay.
void TPainelAcao::CmbMTTChange()
{
    const TSessao &s = Sessao();
    // An index below 0 comes from clearing or resetting the list and names no stance.
    if (s.Crinado || !s.FormReady || s.vMontando || CmbMTT->currentIndex() < 0)
        return;
    if (!m_fontes)
        m_fontes = std::make_shared<Detalhe::TFontesPrograma>(ServicoAcoes().Repositorio());
    Detalhe::TVariante v;
    try {
        v = Detalhe::Variante(CmbMTTTag, CmbMTTTagString, CmbMTT->currentText(), *m_fontes);
    } catch (const std::exception &erro) {
        if (Alerta)
            Alerta(QStringLiteral("Não foi possível ler a postura: ") + QString::fromUtf8(erro.what()));
        return;
    }
    if (!v.muda)
        return;
    MemoDesc->setPlainText(Linhas(v.memo));
    Sessao().vBENEFICIOS = v.beneficios;
}

// The dice come from the condition label or from the benefit string. A label roll selects its
// total in CmbVal; a roll in the string replaces the string. The button stays off until the next
// pick, so a result cannot be rolled again.
void TPainelAcao::BtnSortClick()
{
    Uteis::Trace(QStringLiteral("TFrmAcoes.BtnSortClick"));
    BtnSort->setEnabled(false);
    TSessao &s = Sessao();
    const Detalhe::TRolagem r = Detalhe::RolaDados(LbCond->text(), s.vBENEFICIOS, [](int faces) { return Uteis::RollDie(faces); });
    if (r.doRotulo)
        CmbVal->setCurrentIndex(CmbVal->findText(QString::number(r.total)));
    else if (r.rolou)
        s.vBENEFICIOS = r.beneficios;
    Uteis::Trace(QStringLiteral("TFrmAcoes.BtnSortClick_End"));
}

void TPainelAcao::BtnDescClick()
{
    QWidget *janela = window();
    Aparencia::GetSize(janela);
    // While this is false, CmbMTTChange ignores changes. It is set back here only when there is no
    // page to open.
    Sessao().FormReady = false;
    const auto l = LeituraAcao(ServicoAcoes().selecionada);
    if (!Descricoes::Abridor()) {
        // The program's start-up always sets it: only a panel built alone lacks it.
        Sessao().FormReady = true;
        Vizinhos::SemLigacao(QStringLiteral("Informações e Descrições"));
        return;
    }
    if (l)
        Descricoes::Ler(janela, l->id, l->nome, l->tipo);
    else
        Descricoes::Navegar(janela);
}

std::function<bool(bool ficha)> &TPainelAcao::GravaFavoritos()
{
    // The function lives in a static and is returned by reference, so an assignment replaces it
    // for later answers as well.
    static std::function<bool(bool)> grava = [](bool ficha) {
        return ficha ? Uteis::GravaFicha(Sessao().vID_PER) : Uteis::GravaINI();
    };
    return grava;
}

void TPainelAcao::RegistraRespostas()
{
    Respostas().Registrar(Detalhe::NumeroPergunta, 1, QStringLiteral("FrmAcoes"), [](const TContextoResposta &) {
        TSessao &s = Sessao();
        // One flag picks both the store to clear and the way to save it, so the document that
        // changed is the one written.
        const bool ficha = s.vPDJ;
        IniStore &store = Uteis::Store(ficha ? Uteis::Doc::Ficha : Uteis::Doc::Ini);
        Detalhe::LimpaFavoritos(store);
        const bool gravou = GravaFavoritos()(ficha);
        // Looked up when the answer comes, not at registration, since the panel may have been
        // replaced or closed meanwhile.
        TPainelAcao *d = g_atual;
        if (!gravou) {
            const QString texto = QStringLiteral("Não foi possível gravar a lista de favoritos limpa; tente de novo.");
            if (d && d->Alerta)
                d->Alerta(texto);
            else if (Mensagem)
                Mensagem->Alerta(texto);
        }
        // Listed again even after a failed save, because the store in memory has already been
        // through LimpaFavoritos.
        if (d && d->Listar)
            d->Listar(QStringLiteral("99"));
    });
}
