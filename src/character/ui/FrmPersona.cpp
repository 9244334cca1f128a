#include "FrmPersona.h"

#include "AberturaDescricao.h"
#include "AcoesPersonagem.h"
#include "AplicaFechamento.h"
#include "Aparencia.h"
#include "Enquadramento.h"
#include "Campanha.h"
#include "Consulta.h"
#include "Contas.h"
#include "Dice.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "Fechamento.h"
#include "FrmCamPer.h"
#include "FrmNiveis.h"
#include "Guia.h"
#include "GrupoCampanha.h"
#include "GuiaPersonagem.h"
#include "Idiomas.h"
#include "Janelas.h"
#include "PaginaLeitura.h"
#include "Respostas.h"
#include "ServerCall.h"
#include "CaracteristicasPersona.h"
#include "Campos.h"
#include "CorpoPersona.h"
#include "DescricaoPersonagem.h"
#include "ListasPersona.h"
#include "RacasCampanha.h"
#include "Mensagem.h"
#include "Montagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Talentos.h"
#include "Temas.h"
#include "Trace.h"
#include "Vizinhos.h"

#include <QCloseEvent>
#include <QJsonObject>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

TFrmPersona *FrmPersona = nullptr;

namespace {

// The tracing of every handler, entry and exit.
class TTracoPersona {
public:
    explicit TTracoPersona(const char *nome) : m_nome(QStringLiteral("TFrmPersona.") + QLatin1String(nome))
    {
        Uteis::Trace(m_nome);
    }
    ~TTracoPersona() { Uteis::Trace(m_nome + QStringLiteral("_End")); }

private:
    QString m_nome;
};

const QStringList kSexos{"Assexuado", "Feminino", "Hermafrodita", "Indefinido", "Masculino"};
const QStringList kTamanhos{"Minúsculo", "Diminuto", "Miúdo", "Pequeno", "Médio",
                            "Grande",    "Enorme",   "Imenso", "Colossal", "Colossal+"};
const QStringList kLei{"Leal", "Neutro", "Caótico"};
const QStringList kMoral{"Bom", "Neutro", "Mau"};
const QStringList kEscolas{"Abjuração", "Adivinhação", "Conjuração",  "Encantamento", "Evocação",
                           "Ilusão",    "Necromancia", "Transmutação", "Universal"};
const char *const kMemos[Historico::Quantos] = {"MemNatal", "MemTracos", "MemObjetivo", "MemLema",   "MemRobe",
                                                "MemVicio", "MemComida", "MemItens",    "MemHistoria"};
const char *const kTitulosMemos[Historico::Quantos] = {
    "Local de Origem (Cidade Natal)",
    "Cicatrizes ou trações físicos",
    "Objetivo Condutor",
    "Lemas e Traços de Tendência",
    "Tendências Profissionais, Ofícios e Robes",
    "Vícios ou Compulsões",
    "Preferência Alimentar",
    "Particularidades Itens, Armas, Armaduras ou Escudo",
    "História do Personagem"};
// The captions' order on the page: origin, looks, goal, motto, trade, vice, food, items, story.
const int kOrdemMemos[Historico::Quantos] = {Historico::Natal,  Historico::Tracos, Historico::Objetivo,
                                             Historico::Lema,   Historico::Robe,   Historico::Vicio,
                                             Historico::Comida, Historico::Itens,  Historico::Historia};

QLabel *RotuloPersona(const QString &texto, QWidget *pai)
{
    return new QLabel(texto, pai);
}

QLabel *TituloPersona(const QString &texto, QWidget *pai)
{
    auto *l = new QLabel(texto, pai);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    l->setFont(f);
    return l;
}

QLineEdit *CampoPersona(const char *nome, QWidget *pai, int largura = 0)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    if (largura > 0)
        e->setFixedWidth(largura);
    return e;
}

QComboBox *ComboPersona(const char *nome, QWidget *pai, const QStringList &itens = {})
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->addItems(itens);
    c->setCurrentIndex(-1);
    c->setMinimumContentsLength(8);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

QToolButton *BotaoPersona(const char *nome, const QString &texto, QWidget *pai, const QString &dica = {})
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    b->setToolTip(dica);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QToolButton *Info(const char *nome, QWidget *pai, const QString &dica)
{
    return BotaoPersona(nome, QStringLiteral("?"), pai, dica);
}

QToolButton *Apaga(const char *nome, QWidget *pai)
{
    return BotaoPersona(nome, QStringLiteral("X"), pai, QStringLiteral("Remover"));
}

QWidget *Bloco(const char *nome, QWidget *pai)
{
    auto *w = new QWidget(pai);
    w->setObjectName(QLatin1String(nome));
    return w;
}

QHBoxLayout *Linha(QWidget *w)
{
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    return l;
}

QVBoxLayout *Coluna(QWidget *w)
{
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    return l;
}

QTableWidget *GradePersona(const char *nome, int colunas, QWidget *pai)
{
    auto *g = new QTableWidget(pai);
    g->setObjectName(QLatin1String(nome));
    g->setColumnCount(colunas);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(24);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setRowCount(1);
    return g;
}

QString Celula(const QTableWidget *g, int r, int c)
{
    const QTableWidgetItem *it = g->item(r, c);
    return it ? it->text() : QString();
}

int Indice(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : -1;
}

QString Persona(const char *chave)
{
    return Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Persona"), QString::fromUtf8(chave));
}

QString LeFicha(const QString &secao, const QString &chave)
{
    return Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), secao, chave);
}

// The stored value chosen; absent from the items, it is added first (race, template,
// form, deity, organisation, trait and defect combos).
void EscolhePersona(QComboBox *c, const QString &valor, bool acrescenta)
{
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

std::optional<QString> SeEscolhido(const QComboBox *c)
{
    return c->currentIndex() >= 0 ? std::optional<QString>(c->currentText()) : std::nullopt;
}

QString Escolhido(const QComboBox *c)
{
    return c->currentIndex() >= 0 ? c->currentText() : QString();
}

// The page's sources of the total level adjustment.
TFontesAjuste FontesAjuste(const TFrmPersona *f)
{
    TFontesAjuste a;
    a.raca = Uteis::GetTag(PersonagemRegras().registroRaca, QStringLiteral("AJUSTENIVEL"));
    a.formaAtiva = Identidade::IdPositivo(EstadoPersonagem().idForma);
    a.forma = f->EdtFrmAjst->text();
    a.modelo1 = f->EdtModAjst->text();
    a.modelo2 = f->EdtModAjst2->text();
    return a;
}

void Niveis(QComboBox *c, int nivel, const QString &escolhido)
{
    c->clear();
    for (int n = 1; n <= std::max(1, nivel); ++n)
        c->addItem(QString::number(n));
    c->setCurrentIndex(Indice(escolhido) > 0 ? c->findText(escolhido.trimmed()) : -1);
}

}

// --- Links.

TLigacoesPersona &TFrmPersona::Ligacoes()
{
    static TLigacoesPersona l = LigacoesPadrao();
    return l;
}

TLigacoesPersona TFrmPersona::LigacoesPadrao()
{
    TLigacoesPersona d;
    d.Montar = [] {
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
        Sessao().vAbrirNiveis = true;
        Sessao().FormReady = false;
        if (FrmPersona) {
            Aparencia::GetSize(FrmPersona);
            FrmPersona->hide();
        }
        Shell::MostrarFormulario(FrmCamPer);
    };
    d.Navega = [](int entrada, QWidget *origem) {
        if (FrmCamPer)
            FrmCamPer->Navega(entrada, origem);
    };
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
        s.vTPINI = QStringLiteral("PDJ_") + s.vID_PER;
        s.OrgPDJ = QStringLiteral("Ficha");
        a->SetaAcao(tipo, id, texto);
    };
    d.GravaFicha = [] { return Uteis::GravaFicha(Sessao().vID_PER); };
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
        const auto v = [&r](const char *c) { return Corpo::Medida(Uteis::GetTag(r, QLatin1String(c))).value_or(0); };
        return TMedidasRaca{v("ALTURA"), v("ALTURAF"), v("PESO"), v("PESOF")};
    };
    d.LookupID = [](const QString &tabela, const QString &campo, const QString &valor) {
        return Uteis::LookupID(QStringLiteral("dados"), tabela, campo, valor);
    };
    // The campaign's master, its player characters and the members still without one.
    d.MontaCMP = [](QTableWidget *g) {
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
    d.Retornos = [](int intervalo) {
        if (FrmCamPer)
            FrmCamPer->Fabrica().Retornos(intervalo);
    };
    d.CalculoAtivos = [] {
        if (TFrmCamPer::Ligacoes().calculo)
            TFrmCamPer::Ligacoes().calculo->CalculoAtivos();
    };
    d.FechaVTT = [] {
        if (FrmCamPer)
            if (QWidget *vtt = FrmCamPer->Fabrica().Formulario(PaginaPer::VTT))
                vtt->close();
    };
    d.ParaRetorno = [] {
        if (FrmCamPer)
            FrmCamPer->Fabrica().Retornos(EtapasMontagem::RetornoLento);
    };
    d.MostraHub = [] {
        if (TFrmCamPer::Ligacoes().MostrarHub)
            TFrmCamPer::Ligacoes().MostrarHub();
        if (TFrmCamPer::Ligacoes().ListaCP)
            TFrmCamPer::Ligacoes().ListaCP();
    };
    d.MostraFicha = [] {
        if (FrmCamPer)
            FrmCamPer->Navega(Guia::TFIC, FrmPersona);
    };
    d.CampoAdm = [] { return TFrmCamPer::Ligacoes().CampoAdm ? TFrmCamPer::Ligacoes().CampoAdm() : QString(); };
    d.FechaJanela = [] {
        if (FrmCamPer) {
            FrmCamPer->Etapas().Para();
            FrmCamPer->hide();
        }
        Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("G"), QStringLiteral("Per"), QStringLiteral("ID"),
                         QString());
        Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("G"), QStringLiteral("Per"), QStringLiteral("STS"),
                         QString());
    };
    d.FichaDisponivel = [] {
        if (!FrmCamPer)
            return false;
        IFabricaFichas &f = FrmCamPer->Fabrica();
        return f.Existe(PaginaPer::Ficha) || f.Cria(PaginaPer::Ficha);
    };
    d.CalculoMostrado = [] { return FrmCamPer != nullptr; };
    d.MostraPagina = [](const QString &titulo, const QString &html, const QList<QUrl> &imagens) {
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

// --- Building the page.

TFrmPersona::TFrmPersona(QWidget *parent) : QWidget(parent)
{
    // FormCreate: this version carries its looks in the theme, no style file.
    setObjectName(QStringLiteral("FrmPersona"));
    setAttribute(Qt::WA_StyledBackground, true);
    resize(500, 720);

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    LayGuia = new TGuiaPersonagem(this);
    raiz->addWidget(LayGuia);
    TCPersona = new QStackedWidget(this);
    TCPersona->setObjectName(QStringLiteral("TCPersona"));
    raiz->addWidget(TCPersona, 1);

    // --- TabEdita.
    TabEdita = Bloco("TabEdita", TCPersona);
    auto *edita = Coluna(TabEdita);
    edita->setSpacing(0);
    LayFndCarct = Bloco("LayFndCarct", nullptr);
    auto *fnd = Coluna(LayFndCarct);
    fnd->setContentsMargins(12, 8, 12, 8);
    LayCaract = Bloco("LayCaract", LayFndCarct);
    auto *pag = Coluna(LayCaract);
    pag->setSpacing(8);
    fnd->addWidget(LayCaract);
    LayScroll = Bloco("LayScroll", LayFndCarct);
    LayScroll->setFixedHeight(20);
    fnd->addWidget(LayScroll);
    fnd->addStretch(1);

    auto *grade = new QGridLayout;
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setHorizontalSpacing(6);
    grade->setVerticalSpacing(6);
    grade->addWidget(RotuloPersona(QStringLiteral("Nome:"), LayCaract), 0, 0);
    EdtNome = CampoPersona("EdtNome", LayCaract);
    grade->addWidget(EdtNome, 0, 1, 1, 3);
    grade->addWidget(RotuloPersona(QStringLiteral("Raça:"), LayCaract), 1, 0);
    CmbRac = ComboPersona("CmbRac", LayCaract, {QStringLiteral("Click Novamente para listar")});
    BtnSetRac =
        BotaoPersona("BtnSetRac", QStringLiteral("Aplicar"), LayCaract, QStringLiteral("Aplicar a raça escolhida"));
    BtnInfRac = Info("BtnInfRac", LayCaract, QStringLiteral("Sobre a raça"));
    grade->addWidget(CmbRac, 1, 1);
    grade->addWidget(BtnSetRac, 1, 2);
    grade->addWidget(BtnInfRac, 1, 3);
    grade->addWidget(RotuloPersona(QStringLiteral("Apelido:"), LayCaract), 2, 0);
    EdtApelido = CampoPersona("EdtApelido", LayCaract);
    grade->addWidget(EdtApelido, 2, 1, 1, 3);
    grade->setColumnStretch(1, 1);
    pag->addLayout(grade);

    pag->addWidget(TituloPersona(QStringLiteral("Informações indispensáveis"), LayCaract));
    LayModelos = Bloco("LayModelos", LayCaract);
    {
        auto *l = Linha(LayModelos);
        l->addWidget(RotuloPersona(QStringLiteral("Modelo:"), LayModelos));
        CmbMod = ComboPersona("CmbMod", LayModelos);
        l->addWidget(CmbMod, 1);
        l->addWidget(RotuloPersona(QStringLiteral("No Nível"), LayModelos));
        CmbModNv = ComboPersona("CmbModNv", LayModelos);
        CmbModNv->setMinimumContentsLength(2);
        l->addWidget(CmbModNv);
        l->addWidget(RotuloPersona(QStringLiteral("Ajuste"), LayModelos));
        EdtModAjst = CampoPersona("EdtModAjst", LayModelos, 40);
        l->addWidget(EdtModAjst);
        BtnSetMod = BotaoPersona("BtnSetMod", QStringLiteral("Aplicar"), LayModelos);
        BtnInfMod = Info("BtnInfMod", LayModelos, QStringLiteral("Sobre o modelo"));
        BtnDelMod = Apaga("BtnDelMod", LayModelos);
        l->addWidget(BtnSetMod);
        l->addWidget(BtnInfMod);
        l->addWidget(BtnDelMod);
    }
    pag->addWidget(LayModelos);

    // The mandatory band: what a character needs before it can play.
    LayCarObr = Bloco("LayCarObr", LayCaract);
    ImgObriga = new QFrame(LayCarObr);
    ImgObriga->setObjectName(QStringLiteral("ImgObriga"));
    ImgObriga->hide();
    {
        auto *g = new QGridLayout(LayCarObr);
        g->setContentsMargins(6, 6, 6, 6);
        g->setHorizontalSpacing(6);
        g->setVerticalSpacing(4);
        g->addWidget(RotuloPersona(QStringLiteral("Idade (anos)"), LayCarObr), 0, 0);
        g->addWidget(RotuloPersona(QStringLiteral("Altura (m)"), LayCarObr), 0, 1);
        g->addWidget(RotuloPersona(QStringLiteral("Peso (kg)"), LayCarObr), 0, 2);
        g->addWidget(RotuloPersona(QStringLiteral("Sexo"), LayCarObr), 0, 3);
        g->addWidget(RotuloPersona(QStringLiteral("Tamanho"), LayCarObr), 0, 4);
        g->addWidget(RotuloPersona(QStringLiteral("Tendências"), LayCarObr), 0, 5, 1, 2);
        EdtIdade = CampoPersona("EdtIdade", LayCarObr, 56);
        EdtIdade->setPlaceholderText(QStringLiteral("*"));
        EdtAltura = CampoPersona("EdtAltura", LayCarObr, 56);
        EdtPeso = CampoPersona("EdtPeso", LayCarObr, 56);
        CmbSexo = ComboPersona("CmbSexo", LayCarObr, kSexos);
        CmbTAM = ComboPersona("CmbTAM", LayCarObr, kTamanhos);
        CmbTen1 = ComboPersona("CmbTen1", LayCarObr, kLei);
        CmbTen2 = ComboPersona("CmbTen2", LayCarObr, kMoral);
        for (QComboBox *c : {CmbSexo, CmbTAM, CmbTen1, CmbTen2})
            c->setMinimumContentsLength(6);
        g->addWidget(EdtIdade, 1, 0);
        g->addWidget(EdtAltura, 1, 1);
        g->addWidget(EdtPeso, 1, 2);
        g->addWidget(CmbSexo, 1, 3);
        g->addWidget(CmbTAM, 1, 4);
        g->addWidget(CmbTen1, 1, 5);
        g->addWidget(CmbTen2, 1, 6);
        LayPerCaract = Bloco("LayPerCaract", LayCarObr);
        auto *car = Linha(LayPerCaract);
        car->addWidget(RotuloPersona(QStringLiteral("Características:"), LayPerCaract));
        LayDefeitos = Bloco("LayDefeitos", LayCarObr);
        auto *def = Linha(LayDefeitos);
        def->addWidget(RotuloPersona(QStringLiteral("Defeitos:"), LayDefeitos));
        for (int i = 0; i < 3; ++i) {
            const QByteArray n = QByteArray::number(i + 1).rightJustified(2, '0');
            LayCar[i] = Bloco(("LayCar" + n).constData(), LayPerCaract);
            CmbCar[i] = ComboPersona(("CmbCar" + n).constData(), LayCar[i]);
            Linha(LayCar[i])->addWidget(CmbCar[i]);
            car->addWidget(LayCar[i]);
            LayDef[i] = Bloco(("LayDef" + n).constData(), LayDefeitos);
            CmbDef[i] = ComboPersona(("CmbDef" + n).constData(), LayDef[i]);
            Linha(LayDef[i])->addWidget(CmbDef[i]);
            def->addWidget(LayDef[i]);
        }
        car->addStretch(1);
        BtnInfCarac = Info("BtnInfCarac", LayDefeitos, QStringLiteral("Características e Defeitos"));
        def->addWidget(BtnInfCarac);
        def->addStretch(1);
        g->addWidget(LayPerCaract, 2, 0, 1, 8);
        g->addWidget(LayDefeitos, 3, 0, 1, 8);
        g->setColumnStretch(7, 1);
        g->setRowStretch(4, 1);
    }
    pag->addWidget(LayCarObr);
    LbCarNota = Campos::LinhaDeNotas(LayCaract, "LbCarNota");
    pag->addWidget(LbCarNota);
    Campos::Numerico(EdtIdade, 1, 99999);
    Campos::NotaEm(EdtIdade, LbCarNota, QStringLiteral("Idade"));
    for (QLineEdit *x : {EdtAltura, EdtPeso}) {
        // Digits and one decimal comma or point; a refused key says why at once.
        x->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}([.,]\\d{0,2})?")), x));
        Campos::NotaEm(x, LbCarNota, x == EdtAltura ? QStringLiteral("Altura") : QStringLiteral("Peso"));
        connect(x, &QLineEdit::inputRejected, x, [x] {
            Campos::Marcar(x, x->objectName() == QLatin1String("EdtAltura") ? Corpo::MotivoAltura(QStringLiteral("x"), {}, {})
                                                                            : Corpo::MotivoPeso(QStringLiteral("x"), {}, {}));
        });
    }
    for (QLineEdit *x : {EdtIdade, EdtAltura, EdtPeso})
        connect(x, &QLineEdit::editingFinished, this, [this, x] { ConfereCampo(x); });

    // Characteristics: only once the character has a race.
    LayCaracter = Bloco("LayCaracter", LayCaract);
    auto *carac = Coluna(LayCaracter);
    carac->setSpacing(8);
    carac->addWidget(TituloPersona(QStringLiteral("Características"), LayCaracter));
    LayIDM = Bloco("LayIDM", LayCaracter);
    {
        auto *v = Coluna(LayIDM);
        auto *l = new QHBoxLayout;
        l->addWidget(RotuloPersona(QStringLiteral("Idioma:"), LayIDM));
        CmbIDM = ComboPersona("CmbIDM", LayIDM);
        BtnAddIDM = BotaoPersona("BtnAddIDM", QStringLiteral("Adicionar"), LayIDM);
        l->addWidget(CmbIDM, 1);
        l->addWidget(BtnAddIDM);
        v->addLayout(l);
        GridIDM = GradePersona("GridIDM", 3, LayIDM);
        GridIDM->setColumnHidden(0, true);
        GridIDM->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        v->addWidget(GridIDM);
    }
    carac->addWidget(LayIDM);
    LayDivDom = Bloco("LayDivDom", LayCaracter);
    {
        auto *v = Coluna(LayDivDom);
        LayDiv = Bloco("LayDiv", LayDivDom);
        auto *l = Linha(LayDiv);
        l->addWidget(RotuloPersona(QStringLiteral("Divindade Patrona"), LayDiv));
        CmbDivindade = ComboPersona("CmbDivindade", LayDiv);
        BtnInfDiv = Info("BtnInfDiv", LayDiv, QStringLiteral("Sobre a divindade"));
        BtnDelDiv = Apaga("BtnDelDiv", LayDiv);
        l->addWidget(CmbDivindade, 1);
        l->addWidget(BtnInfDiv);
        l->addWidget(BtnDelDiv);
        v->addWidget(LayDiv);
        LayDOM = Bloco("LayDOM", LayDivDom);
        auto *d = Coluna(LayDOM);
        auto *dl = new QHBoxLayout;
        dl->addWidget(RotuloPersona(QStringLiteral("Domínio:"), LayDOM));
        CmbDOM = ComboPersona("CmbDOM", LayDOM);
        BtnInfDon = Info("BtnInfDon", LayDOM, QStringLiteral("Sobre o domínio"));
        BtnAddDOM = BotaoPersona("BtnAddDOM", QStringLiteral("Adicionar"), LayDOM);
        BtnDelDOM = Apaga("BtnDelDOM", LayDOM);
        dl->addWidget(CmbDOM, 1);
        dl->addWidget(BtnInfDon);
        dl->addWidget(BtnAddDOM);
        dl->addWidget(BtnDelDOM);
        d->addLayout(dl);
        GridDOM = GradePersona("GridDOM", 2, LayDOM);
        GridDOM->setColumnHidden(0, true);
        GridDOM->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        GridDOM->setRowCount(0);
        d->addWidget(GridDOM);
        LbDomNota = new QLabel(LayDOM);
        LbDomNota->setObjectName(QStringLiteral("LbDomNota"));
        LbDomNota->setProperty("nota", true);
        LbDomNota->hide();
        d->addWidget(LbDomNota);
        v->addWidget(LayDOM);
    }
    carac->addWidget(LayDivDom);
    {
        auto *g = new QGridLayout;
        g->setHorizontalSpacing(6);
        g->addWidget(RotuloPersona(QStringLiteral("Cor do Cabelo"), LayCaracter), 0, 0);
        g->addWidget(RotuloPersona(QStringLiteral("Tipo ou Corte"), LayCaracter), 0, 1);
        CmbCorCab = ComboPersona("CmbCorCab", LayCaracter, ListasPersona::CmbCorCab);
        EdtCorCab = CampoPersona("EdtCorCab", LayCaracter);
        CmbTpCab = ComboPersona("CmbTpCab", LayCaracter, ListasPersona::CmbTpCab);
        EdtTpCab = CampoPersona("EdtTpCab", LayCaracter);
        auto *c1 = new QHBoxLayout;
        c1->addWidget(CmbCorCab, 1);
        c1->addWidget(EdtCorCab, 1);
        auto *c2 = new QHBoxLayout;
        c2->addWidget(CmbTpCab, 1);
        c2->addWidget(EdtTpCab, 1);
        g->addLayout(c1, 1, 0);
        g->addLayout(c2, 1, 1);
        g->addWidget(RotuloPersona(QStringLiteral("Cor dos Olhos"), LayCaracter), 2, 0);
        g->addWidget(RotuloPersona(QStringLiteral("Cor da Pele , Pelo ou Penas"), LayCaracter), 2, 1);
        CmbCorEye = ComboPersona("CmbCorEye", LayCaracter, ListasPersona::CmbCorEye);
        EdtCorEye = CampoPersona("EdtCorEye", LayCaracter);
        CmbCorPele = ComboPersona("CmbCorPele", LayCaracter, ListasPersona::CmbCorPele);
        EdtCorPele = CampoPersona("EdtCorPele", LayCaracter);
        EdtCorPele->hide();
        auto *c3 = new QHBoxLayout;
        c3->addWidget(CmbCorEye, 1);
        c3->addWidget(EdtCorEye, 1);
        auto *c4 = new QHBoxLayout;
        c4->addWidget(CmbCorPele, 1);
        c4->addWidget(EdtCorPele, 1);
        g->addLayout(c3, 3, 0);
        g->addLayout(c4, 3, 1);
        g->addWidget(RotuloPersona(QStringLiteral("Organização Principal"), LayCaracter), 4, 0);
        g->addWidget(RotuloPersona(QStringLiteral("Organização, Secundária, Oculta ou Espião"), LayCaracter), 4, 1);
        CmbOrg1 = ComboPersona("CmbOrg1", LayCaracter);
        BtnInfOrg1 = Info("BtnInfOrg1", LayCaracter, QStringLiteral("Sobre a organização"));
        BtnDelOrg = Apaga("BtnDelOrg", LayCaracter);
        CmbOrg2 = ComboPersona("CmbOrg2", LayCaracter);
        BtnDelOrg2 = Apaga("BtnDelOrg2", LayCaracter);
        BtnInfOrg2 = Info("BtnInfOrg2", LayCaracter, QStringLiteral("Sobre a organização"));
        auto *o1 = new QHBoxLayout;
        o1->addWidget(CmbOrg1, 1);
        o1->addWidget(BtnInfOrg1);
        o1->addWidget(BtnDelOrg);
        auto *o2 = new QHBoxLayout;
        o2->addWidget(CmbOrg2, 1);
        o2->addWidget(BtnDelOrg2);
        o2->addWidget(BtnInfOrg2);
        g->addLayout(o1, 5, 0);
        g->addLayout(o2, 5, 1);
        g->setColumnStretch(0, 1);
        g->setColumnStretch(1, 1);
        carac->addLayout(g);
    }

    carac->addWidget(TituloPersona(QStringLiteral("Informações Adicionais"), LayCaracter));
    {
        auto *nota =
            RotuloPersona(QStringLiteral("Nenhuma das informações abaixo é essencial para jogar."), LayCaracter);
        nota->setWordWrap(true);
        carac->addWidget(nota);
        auto *g = new QGridLayout;
        g->setHorizontalSpacing(6);
        g->addWidget(RotuloPersona(QStringLiteral("Sexualidade:"), LayCaracter), 0, 0);
        CmbSx = ComboPersona("CmbSx", LayCaracter, ListasPersona::CmbSx);
        BtnInfSex = Info("BtnInfSex", LayCaracter, QStringLiteral("Glossário de orientações e gêneros"));
        auto *sx = new QHBoxLayout;
        sx->addWidget(CmbSx, 1);
        sx->addWidget(BtnInfSex);
        g->addLayout(sx, 0, 1);
        g->addWidget(RotuloPersona(QStringLiteral("Link da Imagem:"), LayCaracter), 1, 0);
        EdtLink = CampoPersona("EdtLink", LayCaracter);
        g->addWidget(EdtLink, 1, 1);
        g->addWidget(RotuloPersona(QStringLiteral("Data do Nascimento:"), LayCaracter), 2, 0);
        DataNac = new QDateEdit(LayCaracter);
        DataNac->setObjectName(QStringLiteral("DataNac"));
        DataNac->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        DataNac->setMinimumDate(QDate(100, 1, 1));
        DataNac->setCalendarPopup(true);
        DataNac->setDate(Identidade::DiaZero);
        g->addWidget(DataNac, 2, 1, Qt::AlignLeft);
        g->addWidget(RotuloPersona(QStringLiteral("Link do Token:"), LayCaracter), 3, 0);
        EdtToken = CampoPersona("EdtToken", LayCaracter);
        BtnBusca = BotaoPersona("BtnBusca", QStringLiteral("Buscar"), LayCaracter);
        auto *tk = new QHBoxLayout;
        tk->addWidget(EdtToken, 1);
        tk->addWidget(BtnBusca);
        g->addLayout(tk, 3, 1);
        g->setColumnStretch(1, 1);
        carac->addLayout(g);
        auto *imagens = new QHBoxLayout;
        WBImagem = new TPaginaLeitura(LayCaracter);
        WBImagem->setObjectName(QStringLiteral("WBImagem"));
        WebToken = new TPaginaLeitura(LayCaracter);
        WebToken->setObjectName(QStringLiteral("WebToken"));
        for (TPaginaLeitura *v : {WBImagem, WebToken}) {
            v->setFixedHeight(30);
            // The page never widens the scroll area.
            v->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            v->setMinimumWidth(120);
            v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
        imagens->addWidget(WBImagem, 1, Qt::AlignTop);
        imagens->addWidget(WebToken, 1, Qt::AlignTop);
        carac->addLayout(imagens);
        LayEsc = Bloco("LayEsc", LayCaracter);
        auto *e = new QGridLayout(LayEsc);
        e->setContentsMargins(0, 0, 0, 0);
        e->addWidget(RotuloPersona(QStringLiteral("Escola Especializada"), LayEsc), 0, 0);
        e->addWidget(RotuloPersona(QStringLiteral("Escolas Proibidas"), LayEsc), 0, 1, 1, 2);
        CmbEscEsp = ComboPersona("CmbEscEsp", LayEsc, kEscolas);
        BtnDelEsc = Apaga("BtnDelEsc", LayEsc);
        BtnInfEsc = Info("BtnInfEsc", LayEsc, QStringLiteral("Especialização em Escola"));
        CmbEscPro1 = ComboPersona("CmbEscPro1", LayEsc, kEscolas);
        BtnDelEscP1 = Apaga("BtnDelEscP1", LayEsc);
        CmbEscPro2 = ComboPersona("CmbEscPro2", LayEsc, kEscolas);
        BtnDelEscP2 = Apaga("BtnDelEscP2", LayEsc);
        auto *e1 = new QHBoxLayout;
        e1->addWidget(CmbEscEsp, 1);
        e1->addWidget(BtnDelEsc);
        e1->addWidget(BtnInfEsc);
        auto *e2 = new QHBoxLayout;
        e2->addWidget(CmbEscPro1, 1);
        e2->addWidget(BtnDelEscP1);
        auto *e3 = new QHBoxLayout;
        e3->addWidget(CmbEscPro2, 1);
        e3->addWidget(BtnDelEscP2);
        e->addLayout(e1, 1, 0);
        e->addLayout(e2, 1, 1);
        e->addLayout(e3, 1, 2);
        LayEsc->hide();
        carac->addWidget(LayEsc);
        auto *desc = new QHBoxLayout;
        LbDesc = RotuloPersona(QStringLiteral("Breve Descrição ou Título (40 caracteres)"), LayCaracter);
        LbDesc->setObjectName(QStringLiteral("LbDesc"));
        EdtOutros = CampoPersona("EdtOutros", LayCaracter);
        EdtOutros->setMaxLength(40);
        desc->addWidget(LbDesc);
        desc->addWidget(EdtOutros, 1);
        carac->addLayout(desc);
    }
    {
        auto *g = new QGridLayout;
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(2);
        for (int k = 0; k < Historico::Historia; ++k) {
            const int m = kOrdemMemos[k];
            Mem[m] = new QPlainTextEdit(LayCaracter);
            Mem[m]->setObjectName(QLatin1String(kMemos[m]));
            Mem[m]->setFixedHeight(52);
            Mem[m]->setTabChangesFocus(true);
            g->addWidget(RotuloPersona(QString::fromUtf8(kTitulosMemos[m]), LayCaracter), (k / 2) * 2, k % 2);
            g->addWidget(Mem[m], (k / 2) * 2 + 1, k % 2);
        }
        carac->addLayout(g);
        pRectHist = new QFrame(LayCaracter);
        pRectHist->setObjectName(QStringLiteral("pRectHist"));
        auto *h = Coluna(pRectHist);
        h->addWidget(RotuloPersona(QString::fromUtf8(kTitulosMemos[Historico::Historia]), pRectHist));
        Mem[Historico::Historia] = new QPlainTextEdit(pRectHist);
        Mem[Historico::Historia]->setObjectName(QLatin1String(kMemos[Historico::Historia]));
        Mem[Historico::Historia]->setMinimumHeight(140);
        Mem[Historico::Historia]->setTabChangesFocus(true);
        h->addWidget(Mem[Historico::Historia]);
        carac->addWidget(pRectHist);
    }
    {
        auto *frm = new QGridLayout;
        frm->setHorizontalSpacing(4);
        frm->addWidget(RotuloPersona(QStringLiteral("Forma Permanente:"), LayCaracter), 0, 0);
        CmbForma = ComboPersona("CmbForma", LayCaracter);
        CmbFrmNv = ComboPersona("CmbFrmNv", LayCaracter);
        CmbFrmNv->setMinimumContentsLength(2);
        EdtFrmAjst = CampoPersona("EdtFrmAjst", LayCaracter, 40);
        BtnSetFrm = BotaoPersona("BtnSetFrm", QStringLiteral("Aplicar"), LayCaracter);
        BtnInfFrm = Info("BtnInfFrm", LayCaracter, QStringLiteral("Ritual - Desejo"));
        BtnDelFrm = Apaga("BtnDelFrm", LayCaracter);
        auto *f1 = new QHBoxLayout;
        f1->addWidget(CmbForma, 1);
        f1->addSpacing(6);
        f1->addWidget(RotuloPersona(QStringLiteral("No Nível"), LayCaracter));
        f1->addWidget(CmbFrmNv);
        f1->addWidget(RotuloPersona(QStringLiteral("Ajuste"), LayCaracter));
        f1->addWidget(EdtFrmAjst);
        f1->addWidget(BtnSetFrm);
        f1->addWidget(BtnInfFrm);
        f1->addWidget(BtnDelFrm);
        frm->addLayout(f1, 0, 1);
        RbFrm01 = new QRadioButton(QStringLiteral("Ritual de Desejo"), LayCaracter);
        RbFrm01->setObjectName(QStringLiteral("RbFrm01"));
        RbFrm03 = new QRadioButton(QStringLiteral("Metamorfosear Objetos"), LayCaracter);
        RbFrm03->setObjectName(QStringLiteral("RbFrm03"));
        RbFrm02 = new QRadioButton(QStringLiteral("Metamorfose"), LayCaracter);
        RbFrm02->setObjectName(QStringLiteral("RbFrm02"));
        auto *rb = new QHBoxLayout;
        rb->addWidget(RbFrm01);
        rb->addWidget(RbFrm03);
        rb->addWidget(RbFrm02);
        rb->addStretch(1);
        frm->addLayout(rb, 1, 1);
        frm->setColumnStretch(1, 1);
        carac->addLayout(frm);
    }
    LayMod2 = Bloco("LayMod2", LayCaracter);
    {
        auto *l = Linha(LayMod2);
        l->addWidget(RotuloPersona(QStringLiteral("Modelo2:"), LayMod2));
        CmbMod2 = ComboPersona("CmbMod2", LayMod2);
        l->addWidget(CmbMod2, 1);
        l->addWidget(RotuloPersona(QStringLiteral("No Nível"), LayMod2));
        CmbModNv2 = ComboPersona("CmbModNv2", LayMod2);
        CmbModNv2->setMinimumContentsLength(2);
        l->addWidget(CmbModNv2);
        l->addWidget(RotuloPersona(QStringLiteral("Ajuste"), LayMod2));
        EdtModAjst2 = CampoPersona("EdtModAjst2", LayMod2, 40);
        l->addWidget(EdtModAjst2);
        BtnSetMod2 = BotaoPersona("BtnSetMod2", QStringLiteral("Aplicar"), LayMod2);
        BtnInfMod2 = Info("BtnInfMod2", LayMod2, QStringLiteral("Sobre o modelo"));
        BtnDelMod2 = Apaga("BtnDelMod2", LayMod2);
        l->addWidget(BtnSetMod2);
        l->addWidget(BtnInfMod2);
        l->addWidget(BtnDelMod2);
    }
    LayMod2->hide();
    carac->addWidget(LayMod2);
    pag->addWidget(LayCaracter);

    ScrCaract = Aparencia::Rolagem(LayFndCarct, TabEdita);
    ScrCaract->setObjectName(QStringLiteral("ScrCaract"));
    edita->addWidget(ScrCaract, 1);
    // Save, print and cancel stay below the scrolling page, always reachable.
    LayBotoes = Bloco("LayBotoes", TabEdita);
    {
        auto *b = Linha(LayBotoes);
        b->setContentsMargins(12, 6, 12, 6);
        b->addStretch(1);
        BtnImprimir = BotaoPersona("BtnImprimir", QStringLiteral("Imprimir"), LayBotoes);
        BtnCancel = BotaoPersona("BtnCancel", QStringLiteral("Cancelar"), LayBotoes);
        BtnSalvar = BotaoPersona("BtnSalvar", QStringLiteral("Salvar"), LayBotoes);
        for (QToolButton *x : {BtnImprimir, BtnCancel, BtnSalvar}) {
            x->setMinimumSize(110, 34);
            b->addWidget(x);
        }
        BtnSalvar->setEnabled(false);
    }
    edita->addWidget(LayBotoes);
    TCPersona->addWidget(TabEdita);

    // --- TabCamp.
    TabCamp = Bloco("TabCamp", TCPersona);
    {
        auto *v = Coluna(TabCamp);
        v->setContentsMargins(12, 8, 12, 8);
        v->setSpacing(8);
        LbNmCMP = TituloPersona(QStringLiteral("Campanha"), TabCamp);
        LbNmCMP->setObjectName(QStringLiteral("LbNmCMP"));
        v->addWidget(LbNmCMP);
        MemCamp = new QPlainTextEdit(TabCamp);
        MemCamp->setObjectName(QStringLiteral("MemCamp"));
        MemCamp->setReadOnly(true);
        v->addWidget(MemCamp, 1);
        v->addWidget(TituloPersona(QStringLiteral("Mestre jogadores e Personagens"), TabCamp));
        GridPlays = GradePersona("GridPlays", 6, TabCamp);
        GridPlays->setColumnHidden(0, true);
        GridPlays->setColumnHidden(1, true);
        GridPlays->horizontalHeader()->setSectionResizeMode(5, QHeaderView::Stretch);
        v->addWidget(GridPlays);
        auto *b = new QHBoxLayout;
        BtnAvali = new QPushButton(QStringLiteral("Avaliar"), TabCamp);
        BtnAvali->setObjectName(QStringLiteral("BtnAvali"));
        BtnCmpSair = new QPushButton(QStringLiteral("Sair da Campanha"), TabCamp);
        BtnCmpSair->setObjectName(QStringLiteral("BtnCmpSair"));
        b->addWidget(BtnAvali);
        b->addWidget(BtnCmpSair);
        b->addStretch(1);
        LayMap = Bloco("LayMap", TabCamp);
        auto *m = Linha(LayMap);
        BtnLocais = new QPushButton(QStringLiteral("Mundo e Locais"), LayMap);
        BtnLocais->setObjectName(QStringLiteral("BtnLocais"));
        BtnMapa = new QPushButton(QStringLiteral("Mapa"), LayMap);
        BtnMapa->setObjectName(QStringLiteral("BtnMapa"));
        m->addWidget(BtnLocais);
        m->addWidget(BtnMapa);
        b->addWidget(LayMap);
        v->addLayout(b);
    }
    TCPersona->addWidget(TabCamp);

    TShow = Shell::Temporizador(this, "TShow", 500);
    TResize = Shell::Temporizador(this, "TResize", 100);
    connect(TShow, &QTimer::timeout, this, &TFrmPersona::TShowTimer);
    connect(TResize, &QTimer::timeout, this, &TFrmPersona::TResizeTimer);

    connect(LayGuia->BtnClose, &QToolButton::clicked, this, &TFrmPersona::BtnCloseClick);
    connect(LayGuia->BtnExp, &QToolButton::clicked, this, &TFrmPersona::BtnExpClick);
    connect(LayGuia->BtnRedz, &QToolButton::clicked, this, &TFrmPersona::BtnRedzClick);
    for (int i = 0; i < 13; ++i)
        connect(LayGuia->BtnTop[i], &QToolButton::clicked, this, [this, i] { Entrada(i); });

    // The common change handler.
    for (QLineEdit *e : {EdtNome, EdtApelido, EdtIdade, EdtPeso, EdtModAjst, EdtModAjst2, EdtFrmAjst, EdtOutros,
                         EdtCorCab, EdtCorEye})
        connect(e, &QLineEdit::textChanged, this, [this, e] { EdtNomeChange(e); });
    for (QComboBox *c : {CmbSexo, CmbTAM, CmbSx, CmbEscEsp, CmbEscPro1, CmbEscPro2, CmbCar[0], CmbCar[1], CmbCar[2],
                         CmbDef[0], CmbDef[1], CmbDef[2]})
        connect(c, &QComboBox::currentIndexChanged, this, [this, c] { EdtNomeChange(c); });
    for (QPlainTextEdit *m : Mem)
        connect(m, &QPlainTextEdit::textChanged, this, [this, m] { EdtNomeChange(m); });

    // The race list is built on the combo's first click (or key) after each fill.
    CmbRac->installEventFilter(this);
    connect(BtnSetRac, &QToolButton::clicked, this, &TFrmPersona::BtnSetRacClick);
    BtnAddIDM->setEnabled(false);
    connect(BtnAddIDM, &QToolButton::clicked, this, &TFrmPersona::BtnAddIDMClick);
    connect(GridIDM, &QTableWidget::cellClicked, this, [this](int r, int c) { GridIDMCellClick(c, r); });
    // Moving through the rows by keyboard selects them too: the button follows the row.
    connect(GridIDM, &QTableWidget::currentCellChanged, this, [this](int r, int c) { GridIDMCellClick(c, r); });
    connect(BtnSalvar, &QToolButton::clicked, this, &TFrmPersona::BtnSalvarClick);
    connect(BtnCancel, &QToolButton::clicked, this, &TFrmPersona::BtnCancelClick);
    connect(BtnImprimir, &QToolButton::clicked, this, &TFrmPersona::BtnImprimirClick);
    connect(BtnInfRac, &QToolButton::clicked, this,
            [this] { Leitura(CmbRac, QStringLiteral("raca"), QStringLiteral("RACA"), Descricoes::Racas); });
    connect(BtnInfMod, &QToolButton::clicked, this,
            [this] { Leitura(CmbMod, QStringLiteral("modelo"), QStringLiteral("MODELO"), Descricoes::Modelos); });
    connect(BtnInfMod2, &QToolButton::clicked, this,
            [this] { Leitura(CmbMod2, QStringLiteral("modelo"), QStringLiteral("MODELO"), Descricoes::Modelos); });
    connect(BtnInfDiv, &QToolButton::clicked, this,
            [this] { Leitura(CmbDivindade, QStringLiteral("divindade"), QStringLiteral("NOME"), Descricoes::Divindades); });
    connect(BtnInfDon, &QToolButton::clicked, this,
            [this] { Leitura(CmbDOM, QStringLiteral("dominio"), QStringLiteral("DOMINIO"), Descricoes::Dominios); });
    connect(BtnInfOrg1, &QToolButton::clicked, this,
            [this] { Leitura(CmbOrg1, QStringLiteral("listas"), QStringLiteral("NOME"), Descricoes::Organizacoes); });
    connect(BtnInfOrg2, &QToolButton::clicked, this,
            [this] { Leitura(CmbOrg2, QStringLiteral("listas"), QStringLiteral("NOME"), Descricoes::Organizacoes); });
    const auto topico = [this](QToolButton *b, const char *id, const char *nome) {
        connect(b, &QToolButton::clicked, this, [this, id, nome] {
            Sessao().FormReady = false;
            Aparencia::GetSize(this);
            Descricoes::Ler(this, QLatin1String(id), QString::fromUtf8(nome), Descricoes::Mecanicas);
        });
    };
    topico(BtnInfFrm, "306", "Ritual - Desejo");
    topico(BtnInfCarac, "303", "Características e Defeitos");
    topico(BtnInfEsc, "206", "Especialização em Escola");
    connect(BtnInfSex, &QToolButton::clicked, this, &TFrmPersona::BtnInfSexClick);
    // Body, looks and alignment.
    connect(EdtAltura, &QLineEdit::textChanged, this, &TFrmPersona::EdtAlturaChange);
    connect(EdtLink, &QLineEdit::textChanged, this, &TFrmPersona::EdtLinkChange);
    connect(EdtToken, &QLineEdit::textChanged, this, &TFrmPersona::EdtTokenChange);
    // Empty fields change nothing when filled: the titles show from the start.
    EdtLinkChange();
    EdtTokenChange();
    for (QComboBox *c : {CmbCorCab, CmbTpCab, CmbCorEye, CmbCorPele})
        connect(c, &QComboBox::currentIndexChanged, this, [this, c] { CmbTpCabChange(c); });
    connect(EdtTpCab, &QLineEdit::textChanged, this, [this] { CmbTpCabChange(EdtTpCab); });
    for (QLineEdit *x : {EdtCorCab, EdtTpCab, EdtCorEye, EdtCorPele})
        x->installEventFilter(this);
    connect(CmbTen1, &QComboBox::currentIndexChanged, this, &TFrmPersona::CmbTen1Change);
    for (int i = 0; i < 3; ++i) {
        CmbCar[i]->installEventFilter(this);
        CmbDef[i]->installEventFilter(this);
    }
    connect(CmbTen2, &QComboBox::currentIndexChanged, this, &TFrmPersona::CmbTen1Change);
    // Templates and the permanent form: the lists are built on the first click of a combo.
    for (QComboBox *c : {CmbMod, CmbModNv, CmbMod2, CmbModNv2, CmbForma, CmbFrmNv})
        c->installEventFilter(this);
    connect(CmbMod, &QComboBox::currentIndexChanged, this, [this] { CmbModChange(1); });
    connect(CmbMod2, &QComboBox::currentIndexChanged, this, [this] { CmbModChange(2); });
    connect(BtnSetMod, &QToolButton::clicked, this, [this] { BtnSetModClick(1); });
    connect(BtnSetMod2, &QToolButton::clicked, this, [this] { BtnSetModClick(2); });
    connect(BtnDelMod, &QToolButton::clicked, this, &TFrmPersona::BtnDelModClick);
    connect(BtnDelMod2, &QToolButton::clicked, this, &TFrmPersona::BtnDelMod2Click);
    connect(CmbForma, &QComboBox::currentIndexChanged, this, &TFrmPersona::CmbFormaChange);
    for (QRadioButton *b : {RbFrm01, RbFrm02, RbFrm03})
        connect(b, &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado)
                RbFrm01Change();
        });
    connect(BtnSetFrm, &QToolButton::clicked, this, &TFrmPersona::BtnSetFrmClick);
    connect(BtnDelFrm, &QToolButton::clicked, this, &TFrmPersona::BtnDelFrmClick);
    for (QComboBox *c : {CmbDivindade, CmbDOM, CmbOrg1, CmbOrg2})
        c->installEventFilter(this);
    connect(CmbDivindade, &QComboBox::currentIndexChanged, this, &TFrmPersona::CmbDivindadeChange);
    connect(BtnDelDiv, &QToolButton::clicked, this, &TFrmPersona::BtnDelDivClick);
    connect(BtnAddDOM, &QToolButton::clicked, this, &TFrmPersona::BtnAddDOMClick);
    connect(BtnDelDOM, &QToolButton::clicked, this, &TFrmPersona::BtnDelDOMClick);
    connect(GridDOM, &QTableWidget::cellClicked, this, [this](int r, int c) { GridDOMCellClick(c, r); });
    connect(BtnDelEsc, &QToolButton::clicked, this, [this] { BtnDelEscClick(CmbEscEsp); });
    connect(BtnDelEscP1, &QToolButton::clicked, this, [this] { BtnDelEscClick(CmbEscPro1); });
    connect(BtnDelEscP2, &QToolButton::clicked, this, [this] { BtnDelEscClick(CmbEscPro2); });
    connect(CmbOrg1, &QComboBox::currentIndexChanged, this, &TFrmPersona::CmbOrg1Change);
    connect(CmbOrg2, &QComboBox::currentIndexChanged, this, &TFrmPersona::CmbOrg1Change);
    connect(BtnDelOrg, &QToolButton::clicked, this, [this] { BtnDelOrgClick(BtnDelOrg); });
    connect(BtnDelOrg2, &QToolButton::clicked, this, [this] { BtnDelOrgClick(BtnDelOrg2); });
    connect(BtnBusca, &QToolButton::clicked, this, [] {
        if (!Ligacoes().Busca)
            return Vizinhos::SemLigacao(QStringLiteral("A busca de tokens on-line"));
        Sessao().FormReady = false;
        Sessao().CallingFormName = QStringLiteral("FrmPersona");
        Ligacoes().Busca();
    });
    connect(BtnCmpSair, &QPushButton::clicked, this, &TFrmPersona::BtnCmpSairClick);
    // Question 180 carries the character and campaign it was asked about.
    Respostas().Remover(QStringLiteral("FrmPersona"));
    Respostas().Registrar(180, 1, QStringLiteral("FrmPersona"), [this](const TContextoResposta &r) {
        SairCampanha(QString::number(r.tag), r.tagString);
    });
    Respostas().Registrar(180, 3, QStringLiteral("FrmPersona"), [](const TContextoResposta &) {});
    connect(BtnMapa, &QPushButton::clicked, this, &TFrmPersona::BtnMapaClick);
    connect(BtnAvali, &QPushButton::clicked, this, &TFrmPersona::BtnAvaliarClick);
    connect(BtnLocais, &QPushButton::clicked, this, &TFrmPersona::BtnLocaisClick);

    LayGuia->Layout(false, 1024);
}

TFrmPersona::~TFrmPersona()
{
    Respostas().Remover(QStringLiteral("FrmPersona"));
    if (FrmPersona == this)
        FrmPersona = nullptr;
}

bool TFrmPersona::Pronto() const
{
    const TSessao &s = Sessao();
    return !s.Crinado && s.FormReady;
}

// --- Opening and layout.

void TFrmPersona::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFrmPersona::FormShow()
{
    TTracoPersona t("FormShow");
    TSessao &s = Sessao();
    s.CallingFormName = QStringLiteral("FrmPersona");
    s.vPreenchendo = true;
    setWindowTitle(QStringLiteral("Tavro       (") + s.vVersao + QStringLiteral(")       ") + EstadoPersonagem().PerNome);
    Aparencia::Tema(this);
    const bool medieval = s.vTema == Temas::Medieval;
    LayCarObr->setStyleSheet(medieval ? QStringLiteral("QWidget#LayCarObr { background: #F3DFC1; border: 1px solid #8B4513; }")
                                      : QStringLiteral("QWidget#LayCarObr { background: #F6F4EF; border: 1px solid #000000; }"));
    LayCarObr->setAttribute(Qt::WA_StyledBackground, true);
    Aparencia::SetSize(this);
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

void TFrmPersona::Novo()
{
    // A new character: nothing of the last one shows.
    LbNmCMP->setText(QStringLiteral("Campanha"));
    MemCamp->clear();
    GridPlays->setRowCount(0);
    for (QLineEdit *e : findChildren<QLineEdit *>())
        if (!qobject_cast<QComboBox *>(e->parent()) && !qobject_cast<QDateEdit *>(e->parent()))
            e->clear();
    for (QComboBox *c : findChildren<QComboBox *>())
        c->setCurrentIndex(-1);
    for (QPlainTextEdit *m : findChildren<QPlainTextEdit *>())
        m->clear();
    for (QTableWidget *g : findChildren<QTableWidget *>()) {
        g->clearContents();
        g->setRowCount(1);
    }
    ActEdita();
}

void TFrmPersona::TShowTimer()
{
    TTracoPersona t("TShowTimer");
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
    for (QComboBox *c : {CmbRac, CmbDOM, CmbOrg1, CmbOrg2, CmbDivindade, CmbCar[0], CmbCar[1], CmbCar[2], CmbDef[0],
                         CmbDef[1], CmbDef[2]})
        c->clear();
    MemCamp->clear();
    if (s.vPerNovo)
        Novo();
    e.recarregarIdentidade = false;

    // Names and campaign.
    EdtNome->setText(e.PerNome);
    EdtOutros->setText(Persona("Titulo"));
    LbNmCMP->setText(campanha ? cmp.vNomeCampanha : QStringLiteral("Campanha"));
    if (campanha)
        MemCamp->setPlainText(cmp.vResumoRegras);
    EscolhePersona(CmbRac, e.nomeRaca, true);
    if (CmbRac->count() == 0) {
        // The race combo's one empty item: the editor lists the races on a click.
        CmbRac->addItem(QString());
        CmbRac->setCurrentIndex(0);
    }
    CmbTen1->setCurrentIndex(std::clamp(Indice(Persona("Tendencia1")), -1, CmbTen1->count() - 1));
    CmbTen2->setCurrentIndex(std::clamp(Indice(Persona("Tendencia2")), -1, CmbTen2->count() - 1));

    // Templates and form.
    m_modelosListados = {};
    m_metodoFormas = 0;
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
        ajuste->setText(LeFicha(QStringLiteral("Modelo"), QLatin1String(chaveAjuste)));
        Niveis(nivel, r.nivel, LeFicha(QStringLiteral("Modelo"), QLatin1String(chaveNivel)));
        const QString t1 = Uteis::GetTag(registro, QStringLiteral("TENDENCIA1")).trimmed();
        const QString t2 = Uteis::GetTag(registro, QStringLiteral("TENDENCIA2")).trimmed();
        if (!t1.isEmpty())
            CmbTen1->setCurrentIndex(CmbTen1->findText(t1));
        if (!t2.isEmpty())
            CmbTen2->setCurrentIndex(CmbTen2->findText(t2));
    };
    modelo(e.idModelo, e.registroModelo, CmbMod, EdtModAjst, CmbModNv, "Ajuste", "MOD_NV");
    LayMod2->setVisible(Identidade::IdPositivo(e.idModelo));
    modelo(e.idModelo2, e.registroModelo2, CmbMod2, EdtModAjst2, CmbModNv2, "Ajuste2", "MOD_NV2");
    CmbForma->clear();
    CmbForma->addItem(QString::fromUtf8(ModelosPersona::Listar));
    CmbForma->setCurrentIndex(-1);
    EdtFrmAjst->clear();
    if (!e.idForma.trimmed().isEmpty()) {
        EscolhePersona(CmbForma, Uteis::GetTag(r.registroCorpoAlt, QStringLiteral("MONSTRO")), true);
        EdtFrmAjst->setText(LeFicha(QStringLiteral("Forma"), QStringLiteral("Ajuste")));
        Niveis(CmbFrmNv, r.nivel, LeFicha(QStringLiteral("Forma"), QStringLiteral("FRM_NV")));
        const QString tipo = LeFicha(QStringLiteral("Forma"), QStringLiteral("TIPO"));
        RbFrm01->setChecked(tipo == QLatin1String("Desejo"));
        RbFrm02->setChecked(tipo == QLatin1String("Metamorfose"));
        RbFrm03->setChecked(tipo == QLatin1String("Objetos"));
    }

    // Person.
    DataNac->setDate(Identidade::NascimentoCarregado(Persona("Aniversario"), campanha, cmp.vDataCamp, Persona("Idade")));
    EdtApelido->setText(Persona("Apelido"));
    EdtIdade->setText(Persona("Idade"));
    EdtAltura->setText(Persona("Altura"));
    CmbSexo->setCurrentIndex(std::clamp(Indice(Persona("Sexo")), -1, CmbSexo->count() - 1));
    const int nCar = std::clamp(cmp.vCaracteristicas, 0, 3), nDef = std::clamp(cmp.vDefeitos, 0, 3);
    LayCarObr->setFixedHeight(Identidade::AlturaFaixa(nCar, nDef));
    LayPerCaract->setVisible(nCar > 0);
    LayDefeitos->setVisible(nDef > 0);
    const char *const chavesCar[3] = {"Carcact01", "Carcact02", "Carcact03"};
    const char *const chavesDef[3] = {"Defeito01", "Defeito02", "Defeito03"};
    for (int i = 0; i < 3; ++i) {
        LayCar[i]->setVisible(nCar > i);
        LayDef[i]->setVisible(nDef > i);
        if (nCar > i) {
            if (CmbCar[i]->count() <= 1 && !Persona(chavesCar[i]).isEmpty())
                CmbCar[i]->addItem(Persona(chavesCar[i]));
            CmbCar[i]->setCurrentIndex(CmbCar[i]->findText(Persona(chavesCar[i])));
        }
        if (nDef > i) {
            if (CmbDef[i]->count() <= 1 && !Persona(chavesDef[i]).isEmpty())
                CmbDef[i]->addItem(Persona(chavesDef[i]));
            CmbDef[i]->setCurrentIndex(CmbDef[i]->findText(Persona(chavesDef[i])));
        }
    }
    CmbSx->setCurrentIndex(CmbSx->findText(Persona("Sexualidade")));
    EdtPeso->setText(Persona("Peso"));
    const auto aparencia = [](QComboBox *c, QLineEdit *x, const char *chaveC, const char *chaveE) {
        c->setCurrentIndex(c->findText(Persona(chaveC)));
        x->setText(Persona(chaveE));
    };
    aparencia(CmbCorCab, EdtCorCab, "CorCabeloC", "CorCabeloE");
    aparencia(CmbTpCab, EdtTpCab, "TipoCabeloC", "TipoCabeloE");
    aparencia(CmbCorEye, EdtCorEye, "CorOlhosC", "CorOlhosE");
    aparencia(CmbCorPele, EdtCorPele, "CorPeleC", "CorPeleE");
    EdtLink->setText(Persona("Link"));
    EdtToken->setText(Persona("Token"));

    // Beliefs, background and lists.
    if (!e.divindade.isEmpty())
        EscolhePersona(CmbDivindade, e.divindade, true);
    CmbEscEsp->setCurrentIndex(CmbEscEsp->findText(Persona("EscolaEspecial")));
    CmbEscPro1->setCurrentIndex(CmbEscPro1->findText(Persona("EscolaProibida1")));
    CmbEscPro2->setCurrentIndex(CmbEscPro2->findText(Persona("EscolaProibida2")));
    const QString org1 = LeFicha(QStringLiteral("Persona"), QString::fromUtf8("Organização"));
    const QString org2 = LeFicha(QStringLiteral("Persona"), QString::fromUtf8("Organização2"));
    if (!org1.isEmpty())
        EscolhePersona(CmbOrg1, org1, CmbOrg1->count() <= 1);
    if (!org2.isEmpty())
        EscolhePersona(CmbOrg2, org2, CmbOrg2->count() <= 1);
    // A new character has no size until one is chosen, whatever the engine assumes.
    const bool semTamanho = s.vPerNovo && Persona("Tamanho").isEmpty();
    CmbTAM->setCurrentIndex(semTamanho ? -1 : std::clamp(r.tamanho, -1, CmbTAM->count() - 1));
    const Historico::TMemos memos = Historico::Le(Uteis::GetTag(e.registroPersonagem, QStringLiteral("ANOTACOES")));
    for (int i = 0; i < Historico::Quantos; ++i)
        Mem[i]->setPlainText(memos[i]);
    MostraIdiomas();
    LayEsc->setVisible(Identidade::UsaEscolas(r.niveisClasse));
    GridDOM->setRowCount(0);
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

void TFrmPersona::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (Sessao().FormReady)
        TResize->start();
}

void TFrmPersona::TResizeTimer()
{
    TResize->stop();
    TSessao &s = Sessao();
    if (s.Crinado)
        return;
    Aparencia::GetSize(this);
    const int w = width();
    GridIDM->setColumnWidth(1, std::max(120, w - 171));
    GridDOM->setColumnWidth(1, std::max(120, GridDOM->width() - 26));
    const auto altura = [](int linhas) { return 24 * linhas + std::max(0, 20 - linhas); };
    GridIDM->setFixedHeight(altura(GridIDM->rowCount()));
    GridPlays->setFixedHeight(altura(GridPlays->rowCount()));
    LayModelos->setVisible(Campanha().vModelos >= 0);
    const int nCar = std::clamp(Campanha().vCaracteristicas, 0, 3), nDef = std::clamp(Campanha().vDefeitos, 0, 3);
    // The row's width less the spacing between the combos; the defects' row also holds "?".
    const int linha = LayPerCaract->width();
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
        Aparencia::AmpliarAoConteudo(this);
        if (width() != w)
            TResize->start();
    }
    Habilita();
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

void TFrmPersona::MontaCMP()
{
    TTracoPersona t("MontaCMP");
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

void TFrmPersona::BtnAvaliarClick()
{
    TTracoPersona t("BtnAvaliarClick");
    const int linha = GridPlays->currentRow();
    if (Sessao().vMestre || linha <= 0)
        return;
    bool ok = false;
    const qlonglong id = Celula(GridPlays, linha, 0).trimmed().toLongLong(&ok);
    if (!ok || id <= 0) {
        if (Ligacoes().Alerta)
            Ligacoes().Alerta(QStringLiteral("Defina um Jogador ou Mestre para Avaliar!"));
        return;
    }
    if (Ligacoes().Avalia)
        Ligacoes().Avalia(QString::number(id), this);
}

void TFrmPersona::BtnCmpSairClick()
{
    TTracoPersona t("BtnCmpSairClick");
    const TSessao &s = Sessao();
    if (s.vMestre)
        return;
    bool ok = false;
    const qlonglong mestre = Celula(GridPlays, 1, 0).trimmed().toLongLong(&ok);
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
    GridPlays->setCurrentCell(1, std::max(0, GridPlays->currentColumn()));
    BtnAvaliarClick();
}

void TFrmPersona::SairCampanha(const QString &idPer, const QString &idCmp)
{
    TTracoPersona t("SairCampanha");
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

void TFrmPersona::BtnExpClick()
{
    LayGuia->Layout(true, width());
}

void TFrmPersona::BtnRedzClick()
{
    LayGuia->Layout(false, width());
}

void TFrmPersona::Habilita()
{
    TTracoPersona t("Habilita");
    const TEstadoPersonagem &e = EstadoPersonagem();
    LayGuia->Habilita();
    // A template that always fixes the alignment leaves nothing to choose.
    const bool fixa = Uteis::GetTag(e.registroModelo, QStringLiteral("TENDENCIAF")).trimmed() == QLatin1String("Sempre");
    CmbTen1->setEnabled(!fixa);
    CmbTen2->setEnabled(!fixa);
    LayCaracter->setEnabled(!e.idRaca.trimmed().isEmpty());
}

void TFrmPersona::Desabilita()
{
    if (Sessao().vPreenchendo)
        return;
    LayGuia->BtnTop[Guia::TPER]->setEnabled(true);
    LayGuia->Desabilita(Guia::TPER, {Guia::VTT, Guia::TCMP, Guia::Desc});
    BtnSalvar->setEnabled(true);
}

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
    TTracoPersona t("EdtNomeChange");
    TSessao &s = Sessao();
    TEstadoPersonagem &e = EstadoPersonagem();
    for (QLineEdit *x : {EdtNome, EdtApelido})
        if (sender == x) {
            const QString limpo = Uteis::StripQuotesCommas(x->text());
            if (limpo != x->text()) {
                const QSignalBlocker b(x);
                x->setText(limpo);
            }
        }
    if (sender == EdtIdade) {
        const bool campanha = Guia::NaCampanha(s.vID_CMP);
        // The birth date follows the age as typed, not the age last saved.
        if (Persona("Aniversario").isEmpty() && campanha)
            DataNac->setDate(Identidade::NascimentoPelaIdade(Campanha().vDataCamp, EdtIdade->text()));
        // The category follows every key; whether the age is allowed is said when the user
        // leaves the field (a first digit is no age yet).
        bool ok = false;
        const int idade = EdtIdade->text().trimmed().toInt(&ok);
        if (ok && idade > 0 && Identidade::IdPositivo(e.idRaca)) {
            const TIdadesRaca idades = Ligacoes().Idades ? Ligacoes().Idades(e.idRaca) : TIdadesRaca{};
            e.categoriaIdade = Identidade::CategoriaIdade(idade, idades);
        }
    }
    e.PerNome = EdtNome->text();
    if (CmbTAM->currentIndex() >= 0)
        PersonagemRegras().tamanho = CmbTAM->currentIndex();
    Desabilita();
}

// --- Race and languages.

bool TFrmPersona::eventFilter(QObject *alvo, QEvent *evento)
{
    if (evento->type() == QEvent::FocusOut) {
        for (QLineEdit *x : {EdtCorCab, EdtTpCab, EdtCorEye, EdtCorPele})
            if (alvo == x)
                EdtTpCabExit(x);
    }
    if (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::KeyPress) {
        if (alvo == CmbRac)
            CmbRacClick();
        else if (alvo == CmbMod || alvo == CmbModNv)
            CmbModClick(1);
        else if (alvo == CmbMod2 || alvo == CmbModNv2)
            CmbModClick(2);
        else if (alvo == CmbForma || alvo == CmbFrmNv)
            CmbFormaClick();
        else if (alvo == CmbDivindade)
            CmbDivindadeClick();
        else if (alvo == CmbDOM)
            CmbDOMClick();
        else if (alvo == CmbOrg1 || alvo == CmbOrg2)
            CmbOrgClick(static_cast<QComboBox *>(alvo));
        else if (std::find(CmbCar.begin(), CmbCar.end(), alvo) != CmbCar.end())
            CmbCar01Click();
        else if (std::find(CmbDef.begin(), CmbDef.end(), alvo) != CmbDef.end())
            CmbDef01Click();
    }
    return QWidget::eventFilter(alvo, evento);
}

void TFrmPersona::CmbRacClick()
{
    TTracoPersona t("CmbRacClick");
    if (CmbRac->count() > 1)
        return;
    const QString lembrada = CmbRac->currentIndex() >= 0 ? CmbRac->currentText() : QString();
    const QString condicao = RacasCampanha::DaCampanha();
    const QString nomes = Ligacoes().ListaRacas ? Ligacoes().ListaRacas(condicao) : QString();
    PersonagemUi::CopulaCombo(CmbRac, true, nomes);
    for (int i = CmbRac->count() - 1; i >= 0; --i)
        if (CmbRac->itemText(i).trimmed().isEmpty())
            CmbRac->removeItem(i);
    CmbRac->setCurrentIndex(lembrada.isEmpty() ? -1 : CmbRac->findText(lembrada));
}

int TFrmPersona::AjusteTotal() const
{
    return AjusteNivel::Total(FontesAjuste(this));
}

// --- Body, looks and alignment.

void TFrmPersona::EdtAlturaChange()
{
    // A refill shows what is stored; it is no change of the user's.
    if (!Pronto() || Sessao().vPreenchendo)
        return;
    TTracoPersona t("EdtAlturaChange");
    const QString virgula = Corpo::VirgulaDecimal(EdtAltura->text());
    if (virgula != EdtAltura->text()) {
        const QSignalBlocker b(EdtAltura);
        const int cursor = EdtAltura->cursorPosition();
        EdtAltura->setText(virgula);
        EdtAltura->setCursorPosition(cursor);
    }
    // The size is the race's: a typed height never changes it (99999 made a "Colossal+").
    Desabilita();
}

void TFrmPersona::ConfereCampo(QLineEdit *campo)
{
    if (campo->text().trimmed().isEmpty()) {
        Campos::Limpar(campo);
        return;
    }
    const QString idRaca = EstadoPersonagem().idRaca;
    const bool temRaca = Identidade::IdPositivo(idRaca);
    const QString raca = temRaca ? CmbRac->currentText() : QString();
    QString motivo;
    if (campo == EdtIdade) {
        const TIdadesRaca idades = temRaca && Ligacoes().Idades ? Ligacoes().Idades(idRaca) : TIdadesRaca{};
        motivo = Identidade::MotivoIdade(campo->text(), idades, raca);
    } else {
        // In another form the body is the creature's, not the race's: only a positive number is asked.
        const bool outraForma = !Uteis::GetTag(PersonagemRegras().registroCorpoAlt, QStringLiteral("MONSTRO")).isEmpty();
        const TMedidasRaca m =
            temRaca && !outraForma && Ligacoes().Medidas ? Ligacoes().Medidas(idRaca) : TMedidasRaca{};
        motivo = campo == EdtAltura ? Corpo::MotivoAltura(campo->text(), m, raca) : Corpo::MotivoPeso(campo->text(), m, raca);
    }
    Campos::Marcar(campo, motivo);
}

bool TFrmPersona::ConfereMedidas()
{
    for (QLineEdit *x : {EdtIdade, EdtAltura, EdtPeso})
        ConfereCampo(x);
    return Campos::Conferir({EdtIdade, EdtAltura, EdtPeso});
}

namespace {

// The free-text edit of a looks combo and the combo of an edit.
QLineEdit *EditAparencia(const TFrmPersona *f, const QObject *o)
{
    if (o == f->CmbCorCab)
        return f->EdtCorCab;
    if (o == f->CmbTpCab)
        return f->EdtTpCab;
    if (o == f->CmbCorEye)
        return f->EdtCorEye;
    if (o == f->CmbCorPele)
        return f->EdtCorPele;
    return nullptr;
}

QComboBox *ComboAparencia(const TFrmPersona *f, const QObject *o)
{
    if (o == f->EdtCorCab)
        return f->CmbCorCab;
    if (o == f->EdtTpCab)
        return f->CmbTpCab;
    if (o == f->EdtCorEye)
        return f->CmbCorEye;
    if (o == f->EdtCorPele)
        return f->CmbCorPele;
    return nullptr;
}

}

void TFrmPersona::CmbTpCabChange(QObject *sender)
{
    // A refill shows what is stored; it is no change of the user's.
    if (!Pronto() || Sessao().vPreenchendo)
        return;
    TTracoPersona t("CmbTpCabChange");
    auto *combo = qobject_cast<QComboBox *>(sender);
    if (QLineEdit *edit = combo ? EditAparencia(this, combo) : nullptr) {
        const bool digitar = combo->currentText() == QLatin1String("Digitar");
        edit->setVisible(digitar);
        combo->setVisible(!digitar);
        if (digitar)
            edit->setFocus();
    }
    Desabilita();
}

void TFrmPersona::EdtTpCabExit(QObject *sender)
{
    auto *edit = qobject_cast<QLineEdit *>(sender);
    QComboBox *combo = edit ? ComboAparencia(this, edit) : nullptr;
    if (!combo || !Pronto() || Sessao().vPreenchendo || !edit->isVisible())
        return;
    TTracoPersona t("EdtTpCabExit");
    if (edit->text().trimmed().isEmpty()) {
        combo->show();
        {
            const QSignalBlocker b(combo);
            combo->setCurrentIndex(-1);
        }
        edit->hide();
    }
    Desabilita();
}

void TFrmPersona::CmbTen1Change()
{
    // A refill shows what is stored; it is no change of the user's.
    if (!Pronto() || Sessao().vPreenchendo)
        return;
    TTracoPersona t("CmbTen1Change");
    TEstadoPersonagem &e = EstadoPersonagem();
    if (CmbTen1->currentIndex() >= 0)
        e.tendenciaLei = CmbTen1->currentText();
    if (CmbTen2->currentIndex() >= 0)
        e.tendenciaMoral = CmbTen2->currentText();
    QVector<QStringList> classes;
    const QVector<QStringList> &resumo = PersonagemRegras().niveisClasse;
    for (int i = 1; i < resumo.size(); ++i)
        classes.append({resumo[i].value(ColResumoClasse::ID), resumo[i].value(ColResumoClasse::Nome)});
    const auto leitor = [](const QString &id) {
        return Ligacoes().PreRequisitosClasse ? Ligacoes().PreRequisitosClasse(id) : QString();
    };
    const Corpo::TFalhaTendencia f = Corpo::PrimeiraFalha(classes, e.tendenciaLei, e.tendenciaMoral, leitor);
    e.notaExcecoes = Corpo::Nota(e.notaExcecoes, f.linha >= 0);
    // Reported and noted, not refused: the chosen alignment stays.
    if (f.linha >= 0 && Ligacoes().Erro)
        Ligacoes().Erro(Corpo::MensagemTendencia(classes[f.linha].value(1), f.exigencia));
    Desabilita();
}

namespace {

void MostraPrevia(TPaginaLeitura *vista, const QString &endereco, bool token)
{
    const Corpo::TPrevia p = Corpo::Previa(endereco, token);
    vista->setFixedHeight(p.altura);
    vista->MostrarTexto(p.html, p.imagens);
}

}

// The previews follow the field also while the page fills, so they show what is stored.
void TFrmPersona::EdtLinkChange()
{
    TTracoPersona t("EdtLinkChange");
    MostraPrevia(WBImagem, EdtLink->text(), false);
    if (Pronto())
        Desabilita();
}

void TFrmPersona::EdtTokenChange()
{
    TTracoPersona t("EdtTokenChange");
    MostraPrevia(WebToken, EdtToken->text(), true);
    if (Pronto())
        Desabilita();
}

// --- Deity, domains, schools and organisations.

namespace {

// A combo's list built again: the chosen text kept when it is still offered.
void ListaPersona(QComboBox *c, const QStringList &itens)
{
    const QString lembrada = c->currentIndex() >= 0 ? c->currentText() : QString();
    const QSignalBlocker b(c);
    c->clear();
    c->addItems(itens);
    c->setCurrentIndex(lembrada.isEmpty() ? -1 : c->findText(lembrada));
}

}

void TFrmPersona::CmbDivindadeClick()
{
    if (CmbDivindade->count() > 1)
        return;
    TTracoPersona t("CmbDivindadeClick");
    ListaPersona(CmbDivindade, Divindade::ListaDivindades(Ligacoes().Listas, Campanha().vFontes));
}

void TFrmPersona::CmbDivindadeChange()
{
    if (!Pronto() || Sessao().vPreenchendo)
        return;
    TTracoPersona t("CmbDivindadeChange");
    TEstadoPersonagem &e = EstadoPersonagem();
    e.divindade = Escolhido(CmbDivindade);
    const QSignalBlocker b(CmbDOM);
    CmbDOM->clear();
    CmbDOM->addItems(Divindade::DominiosDaDivindade(Ligacoes().Listas, e.divindade, Campanha().vFontes));
    CmbDOM->setCurrentIndex(-1);
    Desabilita();
}

void TFrmPersona::BtnDelDivClick()
{
    CmbDivindade->setCurrentIndex(-1);
    Desabilita();
}

void TFrmPersona::CmbDOMClick()
{
    if (CmbDOM->count() > 1)
        return;
    TTracoPersona t("CmbDOMClick");
    ListaPersona(CmbDOM,
                 Divindade::DominiosDaDivindade(Ligacoes().Listas, EstadoPersonagem().divindade, Campanha().vFontes));
}

namespace {

// The grid's id column as the character's domain id list.
QString DominiosDaGrade(const QTableWidget *g)
{
    QStringList ids;
    for (int r = 0; r < g->rowCount(); ++r)
        ids << Celula(g, r, 0);
    return Divindade::ListaIds(ids);
}

}

void TFrmPersona::BtnAddDOMClick()
{
    TTracoPersona t("BtnAddDOMClick");
    if (CmbDOM->currentIndex() < 0 || CmbDOM->currentText().isEmpty())
        return;
    const QString nome = CmbDOM->currentText();
    int linha = -1;
    for (int r = 0; r < GridDOM->rowCount() && linha < 0; ++r)
        if (Celula(GridDOM, r, 1) == nome)
            linha = r;
    if (linha < 0) {
        linha = GridDOM->rowCount();
        GridDOM->setRowCount(linha + 1);
    }
    const int id = Ligacoes().Listas.id ? Ligacoes().Listas.id(QStringLiteral("dominio"), QStringLiteral("DOMINIO"), nome) : 0;
    GridDOM->setItem(linha, 0, new QTableWidgetItem(QString::number(std::max(0, id))));
    GridDOM->setItem(linha, 1, new QTableWidgetItem(nome));
    EstadoPersonagem().dominios = DominiosDaGrade(GridDOM);
    MostraNotaDominios();
    Desabilita();
}

void TFrmPersona::MostraNotaDominios()
{
    // Clerics (class 3) take two domains at their first level; other classes that grant a
    // domain name it in their own feature.
    const TEstadoPersonagem &e = EstadoPersonagem();
    const bool clerigo = std::any_of(e.niveis.begin() + std::min<qsizetype>(1, e.niveis.size()), e.niveis.end(),
                                     [](const QStringList &l) { return l.value(ColNivel::IdClasse).trimmed() == QLatin1String("3"); });
    const int faltam = 2 - GridDOM->rowCount();
    LbDomNota->setVisible(e.dominio && clerigo && faltam > 0);
    LbDomNota->setText(faltam == 1 ? QString::fromUtf8("O clérigo escolhe dois domínios da sua divindade: falta 1.")
                                   : QString::fromUtf8("O clérigo escolhe dois domínios da sua divindade: faltam %1.").arg(faltam));
}

void TFrmPersona::BtnDelDOMClick()
{
    TTracoPersona t("BtnDelDOMClick");
    if (GridDOM->rowCount() == 0)
        return;
    GridDOM->removeRow(std::max(0, GridDOM->currentRow()));
    EstadoPersonagem().dominios = DominiosDaGrade(GridDOM);
    MostraNotaDominios();
    Desabilita();
}

void TFrmPersona::GridDOMCellClick(int coluna, int linha)
{
    Q_UNUSED(coluna);
    TTracoPersona t("GridDOMCellClick");
    if (CmbDOM->count() == 0) {
        const QSignalBlocker b(CmbDOM);
        CmbDOM->addItems(Divindade::TodosDominios(Ligacoes().Listas, Campanha().vFontes));
    }
    CmbDOM->setCurrentIndex(CmbDOM->findText(Celula(GridDOM, linha, 1)));
}

void TFrmPersona::BtnDelEscClick(QComboBox *escola)
{
    escola->setCurrentIndex(-1);
    Desabilita();
}

void TFrmPersona::CmbOrgClick(QComboBox *combo)
{
    if (combo->count() > 1)
        return;
    TTracoPersona t("CmbOrgClick");
    ListaPersona(combo, Divindade::ListaOrganizacoes(Ligacoes().Listas, Campanha().vFontes, Sessao().vID_CMP));
}

void TFrmPersona::CmbOrg1Change()
{
    if (!Pronto() || Sessao().vPreenchendo)
        return;
    TTracoPersona t("CmbOrg1Change");
    QStringList nomes;
    for (const QComboBox *c : {CmbOrg1, CmbOrg2})
        if (c->currentIndex() >= 0)
            nomes << c->currentText();
    EstadoPersonagem().organizacoes = Divindade::IdsOrganizacoes(Ligacoes().Listas, nomes);
    Desabilita();
}

void TFrmPersona::BtnDelOrgClick(QObject *sender)
{
    // The other combo's organisation stays in force.
    (sender == BtnDelOrg2 ? CmbOrg2 : CmbOrg1)->setCurrentIndex(-1);
    CmbOrg1Change();
    Desabilita();
}

void TFrmPersona::CmbCar01Click()
{
    ListaCaracteristicas(CmbCar, Caracteristicas::Traco);
}

void TFrmPersona::CmbDef01Click()
{
    ListaCaracteristicas(CmbDef, Caracteristicas::Defeito);
}

void TFrmPersona::ListaCaracteristicas(const std::array<QComboBox *, 3> &combos, int tipo)
{
    if (combos[0]->count() > 1 || !Ligacoes().ListaCaracteristicas)
        return;
    const bool outros = Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("L"), QStringLiteral("Config"),
                                        QStringLiteral("CarDefOut")) == QLatin1String("True");
    const QString nomes =
        Ligacoes().ListaCaracteristicas(Caracteristicas::Condicao(tipo, outros, Campanha().vIdMestre));
    for (QComboBox *c : combos) {
        const QString lembrada = Escolhido(c);
        const QSignalBlocker b(c);
        c->clear();
        c->addItem(QString());
        PersonagemUi::CopulaCombo(c, false, nomes);
        // A stored name no longer offered is dropped.
        c->setCurrentIndex(lembrada.isEmpty() ? -1 : c->findText(lembrada));
    }
}

// --- Templates and the permanent form.

namespace {

IRegrasModelos *RegrasModelosPersona()
{
    return TFrmPersona::Ligacoes().RegrasModelos ? TFrmPersona::Ligacoes().RegrasModelos() : nullptr;
}

// The item chosen, when it is a name: not the empty first item, not the design item.
QString NomeEscolhido(const QComboBox *c)
{
    const QString t = Escolhido(c);
    return t == QLatin1String(ModelosPersona::Listar) ? QString() : t;
}

void AlertaPersona(const QString &texto)
{
    if (TFrmPersona::Ligacoes().Alerta)
        TFrmPersona::Ligacoes().Alerta(texto);
}

}

void TFrmPersona::CmbModClick(int slot)
{
    TTracoPersona t("CmbModClick");
    const TCampanha &c = Campanha();
    if (c.vModelos < 0 || m_modelosListados[slot - 1])
        return;
    IRegrasModelos *regras = RegrasModelosPersona();
    if (!regras)
        return;
    m_modelosListados[slot - 1] = true;
    QComboBox *combo = slot == 2 ? CmbMod2 : CmbMod;
    const TEstadoPersonagem &e = EstadoPersonagem();
    const TPersonagemRegras &r = PersonagemRegras();
    TOfertaModelo o;
    o.slot = slot;
    o.inteligencia = r.atributos[3];
    o.sabedoria = r.atributos[4];
    o.carisma = r.atributos[5];
    o.lei = CmbTen1->currentIndex();
    o.moral = CmbTen2->currentIndex();
    o.tamanho = CmbTAM->currentIndex();
    o.tipo = e.tipoCriatura;
    o.subtipos = e.subtiposCriatura;
    o.modelo1 = Uteis::GetTag(e.registroModelo, QStringLiteral("MODELO"));
    o.nivelArcano = e.nivelArcano;
    o.nivel = r.nivel;
    const QString condicao = ModelosPersona::Condicao(regras->IdTipo(e.tipoCriatura), c.vModelos, c.vFontes);
    const QString lembrada = NomeEscolhido(combo);
    {
        const QSignalBlocker b(combo);
        combo->clear();
        combo->addItems(ModelosPersona::Oferecidos(regras->Modelos(condicao), o));
        combo->setCurrentIndex(lembrada.isEmpty() ? -1 : combo->findText(lembrada));
    }
    Niveis(slot == 2 ? CmbModNv2 : CmbModNv, r.nivel,
           LeFicha(QStringLiteral("Modelo"), slot == 2 ? QStringLiteral("MOD_NV2") : QStringLiteral("MOD_NV")));
}

void TFrmPersona::CmbModChange(int slot)
{
    QComboBox *combo = slot == 2 ? CmbMod2 : CmbMod;
    if (!Pronto() || Sessao().vPreenchendo || combo->currentIndex() < 0)
        return;
    const TEstadoPersonagem &e = EstadoPersonagem();
    const QString nome = NomeEscolhido(combo);
    // The template in force chosen again keeps the adjustment the user typed.
    if (nome == Uteis::GetTag(slot == 2 ? e.registroModelo2 : e.registroModelo, QStringLiteral("MODELO")))
        return;
    IRegrasModelos *regras = RegrasModelosPersona();
    const QString registro = regras && !nome.isEmpty() ? regras->RegistroModelo(nome) : QString();
    (slot == 2 ? EdtModAjst2 : EdtModAjst)->setText(Uteis::GetTag(registro, QStringLiteral("AJUSTENIVEL")));
}

void TFrmPersona::BtnSetModClick(int slot)
{
    TTracoPersona t("BtnSetModClick");
    QComboBox *combo = slot == 2 ? CmbMod2 : CmbMod;
    if (combo->currentIndex() < 0 || combo->currentText() == QLatin1String(ModelosPersona::Listar))
        return;
    IRegrasModelos *regras = RegrasModelosPersona();
    if (!regras)
        return;
    const QString nome = combo->currentText();
    const QString registro = nome.isEmpty() ? QString() : regras->RegistroModelo(nome);
    if (registro.isEmpty()) {
        // The empty item: the slot holds no template any more; nothing else changes.
        ModelosPersona::Remove(slot);
        (slot == 2 ? EdtModAjst2 : EdtModAjst)->clear();
        if (slot == 1) {
            EdtModAjst2->clear();
            LayMod2->hide();
        }
    } else {
        const TModeloAplicado a = ModelosPersona::Aplica(slot, registro);
        if (a.limitaDV)
            AlertaPersona(QString::fromUtf8(ModelosPersona::AlertaDV));
        if (!a.tamanho.isEmpty())
            CmbTAM->setCurrentIndex(CmbTAM->findText(a.tamanho));
        if (CmbTAM->currentIndex() >= 0)
            PersonagemRegras().tamanho = CmbTAM->currentIndex();
        if (!a.tendencia1.isEmpty())
            CmbTen1->setCurrentIndex(CmbTen1->findText(a.tendencia1));
        if (!a.tendencia2.isEmpty())
            CmbTen2->setCurrentIndex(CmbTen2->findText(a.tendencia2));
        CmbTen1->setEnabled(!a.fixaTendencia);
        CmbTen2->setEnabled(!a.fixaTendencia);
    }
    MostraNiveis();
    Desabilita();
}

void TFrmPersona::BtnDelModClick()
{
    TTracoPersona t("BtnDelModClick");
    {
        const QSignalBlocker b(CmbMod);
        CmbMod->setCurrentIndex(-1);
    }
    ModelosPersona::Remove(1);
    LayMod2->hide();
    // A removed template adds nothing to the total the save writes.
    EdtModAjst->clear();
    EdtModAjst2->clear();
    Desabilita();
}

void TFrmPersona::BtnDelMod2Click()
{
    TTracoPersona t("BtnDelMod2Click");
    {
        const QSignalBlocker b(CmbMod2);
        CmbMod2->setCurrentIndex(-1);
    }
    ModelosPersona::Remove(2);
    EdtModAjst2->clear();
    Desabilita();
}

int TFrmPersona::MetodoForma() const
{
    return ModelosPersona::Metodo(RbFrm01->isChecked(), RbFrm02->isChecked(), RbFrm03->isChecked());
}

void TFrmPersona::CmbFormaClick()
{
    TTracoPersona t("CmbFormaClick");
    const int metodo = MetodoForma();
    if (metodo == 0) {
        AlertaPersona(QString::fromUtf8(ModelosPersona::AlertaMetodo));
        return;
    }
    const int nvForma = Indice(Escolhido(CmbFrmNv)), nvModelo = Indice(Escolhido(CmbModNv));
    if (!NomeEscolhido(CmbMod).isEmpty() && nvForma > 0 && nvModelo > 0 && nvModelo < nvForma)
        AlertaPersona(QString::fromUtf8(ModelosPersona::AlertaNivelForma));
    if (CmbForma->count() >= 2 && m_metodoFormas == metodo)
        return;
    IRegrasModelos *regras = RegrasModelosPersona();
    if (!regras)
        return;
    const TEstadoPersonagem &e = EstadoPersonagem();
    const TCondicaoFormas c = ModelosPersona::CondicaoFormas(metodo, Campanha().vFontes,
                                                             std::max<int>(0, e.niveis.size() - 1), e.tipoCriatura);
    const QString lembrada = NomeEscolhido(CmbForma);
    {
        const QSignalBlocker b(CmbForma);
        CmbForma->clear();
        CmbForma->addItem(QString());
        CmbForma->addItems(regras->Formas(c));
        CmbForma->setCurrentIndex(lembrada.isEmpty() ? -1 : CmbForma->findText(lembrada));
    }
    m_metodoFormas = metodo;
    Niveis(CmbFrmNv, PersonagemRegras().nivel, LeFicha(QStringLiteral("Forma"), QStringLiteral("FRM_NV")));
}

void TFrmPersona::CmbFormaChange()
{
    if (!Pronto() || Sessao().vPreenchendo || CmbForma->currentIndex() < 0)
        return;
    const QString nome = NomeEscolhido(CmbForma);
    if (nome == Uteis::GetTag(PersonagemRegras().registroCorpoAlt, QStringLiteral("MONSTRO")))
        return;
    IRegrasModelos *regras = RegrasModelosPersona();
    const QString registro = regras && !nome.isEmpty() ? regras->RegistroForma(nome) : QString();
    EdtFrmAjst->setText(Uteis::GetTag(registro, QStringLiteral("AJUSTENIVEL")));
}

void TFrmPersona::RbFrm01Change()
{
    if (!Pronto())
        return;
    if (CmbForma->count() < 2 || m_metodoFormas != MetodoForma())
        CmbFormaClick();
}

void TFrmPersona::BtnSetFrmClick()
{
    TTracoPersona t("BtnSetFrmClick");
    const QString nome = NomeEscolhido(CmbForma);
    IRegrasModelos *regras = RegrasModelosPersona();
    if (nome.isEmpty() || !regras)
        return;
    const QString tamanho = ModelosPersona::AplicaForma(regras->RegistroForma(nome));
    if (!tamanho.isEmpty())
        CmbTAM->setCurrentIndex(CmbTAM->findText(tamanho));
    if (CmbTAM->currentIndex() >= 0)
        PersonagemRegras().tamanho = CmbTAM->currentIndex();
    MostraNiveis();
    Desabilita();
}

void TFrmPersona::BtnDelFrmClick()
{
    TTracoPersona t("BtnDelFrmClick");
    {
        const QSignalBlocker b(CmbForma);
        CmbForma->setCurrentIndex(-1);
    }
    ModelosPersona::RemoveForma();
    Desabilita();
}

void TFrmPersona::MostraNiveis()
{
    IFormNiveis *niveis = Ligacoes().Niveis ? Ligacoes().Niveis() : nullptr;
    if (!niveis)
        return;
    const TNiveisAjuste n = AjusteNivel::Niveis(niveis->XP().trimmed().toInt(), AjusteTotal());
    EstadoPersonagem().ajusteNivel = n.ajuste;
    niveis->SetAjuste(QString::number(n.ajuste));
    niveis->SetNEP(QString::number(n.nep));
    niveis->SetNV(QString::number(n.nivel));
    ModelosPersona::GravaNiveis(n);
}

void TFrmPersona::BtnSetRacClick()
{
    TTracoPersona t("BtnSetRacClick");
    if (CmbRac->currentIndex() < 0 || CmbRac->currentText().isEmpty()) {
        TResize->start();
        return;
    }
    TLigacoesPersona &l = Ligacoes();
    const TSessao &s = Sessao();
    IFormNiveis *niveis = l.Niveis ? l.Niveis() : nullptr;
    IRegrasRaca *regras = l.RegrasRaca ? l.RegrasRaca() : nullptr;
    if (!regras)
        return;
    TPaginaRaca p;
    p.escolhida = CmbRac->currentText();
    p.idade = EdtIdade->text();
    p.altura = EdtAltura->text();
    p.peso = EdtPeso->text();
    p.tendencia1 = CmbTen1->currentIndex() >= 0;
    p.tendencia2 = CmbTen2->currentIndex() >= 0;
    p.ajuste = FontesAjuste(this);
    p.xp = niveis ? niveis->XP() : QString();
    TServicosRaca sv;
    sv.regras = regras;
    sv.ficha = &Uteis::Store(Uteis::Doc::Ficha);
    sv.conf = &Uteis::Store(Uteis::Doc::Conf);
    sv.campanha = Guia::NaCampanha(s.vID_CMP);
    sv.idPer = s.vID_PER;
    sv.LerConf = l.LerConf;
    sv.GravaConf = l.GravaConf;
    sv.RollDie = l.RollDie;
    sv.Hoje = l.Hoje;
    const TResultadoRaca r = Racas::Aplica(p, sv);
    if (r.estado != TResultadoRaca::Aplicada)
        return;

    if (r.idade)
        EdtIdade->setText(*r.idade);
    if (r.altura)
        EdtAltura->setText(*r.altura);
    if (r.peso)
        EdtPeso->setText(*r.peso);
    if (!r.tamanho.isEmpty())
        CmbTAM->setCurrentIndex(CmbTAM->findText(r.tamanho));
    if (CmbTAM->currentIndex() >= 0)
        PersonagemRegras().tamanho = CmbTAM->currentIndex();
    if (!r.tendencia1.isEmpty())
        CmbTen1->setCurrentIndex(CmbTen1->findText(r.tendencia1));
    if (!r.tendencia2.isEmpty())
        CmbTen2->setCurrentIndex(CmbTen2->findText(r.tendencia2));
    if (niveis) {
        if (r.xp)
            niveis->SetXP(*r.xp);
        niveis->SetAjuste(QString::number(r.niveis.ajuste));
        niveis->SetNEP(QString::number(r.niveis.nep));
        niveis->SetNV(r.nv);
    }
    if (!r.erro.isEmpty() && l.Erro)
        l.Erro(r.erro);

    RacaAplicada = true;
    if (l.SetaTalentos)
        l.SetaTalentos();
    Desabilita();
    // The new race's languages show at once: the grid stayed empty until the page was
    // loaded again (after a class was applied).
    GridIDM->setRowCount(1);
    GridIDM->setCurrentCell(-1, -1);
    BtnAddIDM->setEnabled(false);
    if (l.MontaIdiomas) {
        l.MontaIdiomas();
        MostraIdiomas();
    }
    TResize->start();
}

void TFrmPersona::MostraIdiomas()
{
    const TEstadoPersonagem &e = EstadoPersonagem();
    GridIDM->clearContents();
    GridIDM->setRowCount(std::max<int>(1, e.idiomas.size()));
    for (int i = 0; i < e.idiomas.size(); ++i)
        for (int c = 0; c < 3; ++c)
            GridIDM->setItem(i, c, new QTableWidgetItem(e.idiomas[i].value(c)));
    PersonagemUi::CabecalhoGrade(GridIDM);
    GridIDM->setCurrentCell(-1, -1);
    BtnAddIDM->setEnabled(false);
    PersonagemUi::CopulaCombo(CmbIDM, true, e.idiomasEscolha);
}

void TFrmPersona::BtnAddIDMClick()
{
    if (CmbIDM->currentIndex() < 0 || CmbIDM->currentText().isEmpty())
        return;
    // Only a chosen slot row: the heading and the race's own languages are never written.
    const int linha = GridIDM->currentRow();
    if (linha < 1 || !Identidade::OrigemEscolhivel(Celula(GridIDM, linha, 2)))
        return;
    const QString nome = CmbIDM->currentText();
    const int id = Ligacoes().LookupID ? Ligacoes().LookupID(QStringLiteral("idiomas"), QStringLiteral("IDIOMA"), nome) : 0;
    GridIDM->setItem(linha, 0, new QTableWidgetItem(QString::number(id)));
    GridIDM->setItem(linha, 1, new QTableWidgetItem(nome));
    Desabilita();
}

void TFrmPersona::GridIDMCellClick(int coluna, int linha)
{
    (void)coluna;
    if (linha < 0) {
        BtnAddIDM->setEnabled(false);
        return;
    }
    CmbIDM->setCurrentIndex(CmbIDM->findText(Celula(GridIDM, linha, 1)));
    BtnAddIDM->setEnabled(linha >= 1 && Identidade::OrigemEscolhivel(Celula(GridIDM, linha, 2)));
}

// --- Saving and cancelling.

TPaginaIdentidade TFrmPersona::Pagina() const
{
    TPaginaIdentidade p;
    p.nome = EdtNome->text();
    p.apelido = EdtApelido->text();
    p.idade = EdtIdade->text();
    p.altura = EdtAltura->text();
    p.peso = EdtPeso->text();
    p.titulo = EdtOutros->text();
    p.link = EdtLink->text();
    p.token = EdtToken->text();
    p.sexo = CmbSexo->currentIndex();
    p.tamanho = CmbTAM->currentIndex();
    p.tendencia1 = CmbTen1->currentIndex();
    p.tendencia2 = CmbTen2->currentIndex();
    p.textoTendencia1 = Escolhido(CmbTen1);
    p.textoTendencia2 = Escolhido(CmbTen2);
    p.sexualidade = SeEscolhido(CmbSx);
    for (int i = 0; i < 3; ++i) {
        p.caracteristicas[i] = CmbCar[i]->currentText();
        p.defeitos[i] = CmbDef[i]->currentText();
    }
    p.nascimento = DataNac->date();
    p.corCabeloC = SeEscolhido(CmbCorCab);
    p.tipoCabeloC = SeEscolhido(CmbTpCab);
    p.corOlhosC = SeEscolhido(CmbCorEye);
    p.corPeleC = SeEscolhido(CmbCorPele);
    p.corCabeloE = EdtCorCab->text();
    p.tipoCabeloE = EdtTpCab->text();
    p.corOlhosE = EdtCorEye->text();
    p.corPeleE = EdtCorPele->text();
    p.divindade = SeEscolhido(CmbDivindade);
    p.organizacao = SeEscolhido(CmbOrg1);
    p.organizacao2 = SeEscolhido(CmbOrg2);
    p.escolasVisiveis = !LayEsc->isHidden();
    p.escolaEspecial = Escolhido(CmbEscEsp);
    p.escolaProibida1 = Escolhido(CmbEscPro1);
    p.escolaProibida2 = Escolhido(CmbEscPro2);
    p.modAjuste = EdtModAjst->text();
    p.modAjuste2 = EdtModAjst2->text();
    p.frmAjuste = EdtFrmAjst->text();
    p.modNivel = SeEscolhido(CmbModNv);
    p.modNivel2 = SeEscolhido(CmbModNv2);
    p.frmNivel = SeEscolhido(CmbFrmNv);
    if (RbFrm01->isChecked())
        p.tipoForma = QStringLiteral("Desejo");
    else if (RbFrm02->isChecked())
        p.tipoForma = QStringLiteral("Metamorfose");
    else if (RbFrm03->isChecked())
        p.tipoForma = QStringLiteral("Objetos");
    for (int r = 0; r < GridIDM->rowCount(); ++r)
        p.idiomas << QStringList{Celula(GridIDM, r, 0), Celula(GridIDM, r, 1), Celula(GridIDM, r, 2)};
    for (int i = 0; i < Historico::Quantos; ++i)
        p.memos[i] = Mem[i]->toPlainText();
    p.nep = Ligacoes().NEP ? Ligacoes().NEP() : QString();
    p.racaEscolhida = CmbRac->currentIndex() >= 0 && !CmbRac->currentText().isEmpty();
    p.modeloEscolhido = CmbMod->currentIndex() >= 0;
    return p;
}

TContextoIdentidade TFrmPersona::Contexto() const
{
    const TSessao &s = Sessao();
    const TEstadoPersonagem &e = EstadoPersonagem();
    TContextoIdentidade c;
    c.mestre = s.vMestre;
    c.idCmp = s.vID_CMP;
    c.idPer = s.vID_PER;
    c.usuario = s.vUsuario;
    c.nomeCampanha = Campanha().vNomeCampanha;
    c.resumo = Uteis::GetTag(e.registroPersonagem, QStringLiteral("RESUMO"));
    c.idRaca = e.idRaca;
    c.nomeRaca = e.nomeRaca;
    c.idModelo = e.idModelo;
    c.idModelo2 = e.idModelo2;
    c.idForma = e.idForma;
    c.dominios = e.dominios;
    c.classes = PersonagemRegras().niveisClasse;
    c.ajusteNivel = AjusteTotal();
    c.categoriaIdade = e.categoriaIdade;
    c.tendenciaLei = e.tendenciaLei;
    c.tendenciaMoral = e.tendenciaMoral;
    c.racaAplicada = RacaAplicada;
    return c;
}

TServicosIdentidade TFrmPersona::Servicos()
{
    TLigacoesPersona &l = Ligacoes();
    TServicosIdentidade s;
    s.ficha = &Uteis::Store(Uteis::Doc::Ficha);
    s.conf = &Uteis::Store(Uteis::Doc::Conf);
    s.ServerSave = l.ServerSave;
    s.SetaAcao = l.SetaAcao;
    s.GravaFicha = l.GravaFicha;
    s.LerINI = l.LerINI;
    s.GravaConf = l.GravaConf;
    s.LogCampaign = l.LogCampaign;
    s.NomeRaca = l.NomeRaca;
    s.NomeModelo = l.NomeModelo;
    s.LimpaDetalhe = l.LimpaDetalhe;
    return s;
}

void TFrmPersona::Obrigatorio(bool mostra)
{
    if (mostra) {
        ImgObriga->setStyleSheet(QStringLiteral("QFrame#ImgObriga { background: #FFFF00; border: none; border-radius: 0px; }"));
        ImgObriga->setGeometry(LayCarObr->rect());
        ImgObriga->lower();
    }
    ImgObriga->setVisible(mostra);
}

bool TFrmPersona::Salvar()
{
    TTracoPersona t("Salvar");
    TSessao &s = Sessao();
    TLigacoesPersona &l = Ligacoes();
    // A refused age, height or weight is not stored; the page keeps what was typed.
    if (!ConfereMedidas())
        return false;
    BtnSalvar->setEnabled(false);
    const TResultadoIdentidade r = SalvamentoIdentidade::Salvar(Pagina(), Contexto(), Servicos());
    if (r.estado == TResultadoIdentidade::Falhou) {
        // The page stays as the user left it, still locked, ready to try again.
        BtnSalvar->setEnabled(true);
        if (l.Erro)
            l.Erro(r.erro);
        return false;
    }
    EstadoPersonagem().PerNome = EdtNome->text();
    EstadoPersonagem().fichaAlterada = true;
    m_incompleto = !r.completo;
    if (!r.completo) {
        Obrigatorio(true);
        if (l.Alerta)
            l.Alerta(r.alerta);
        return true;
    }
    Obrigatorio(false);
    s.vPerNovo = false;
    if (r.passaNiveis) {
        s.FormReady = false;
        Aparencia::GetSize(this);
        m_fechando = true;
        if (l.PassaNiveis)
            l.PassaNiveis();
        hide();
        m_fechando = false;
    }
    return true;
}

void TFrmPersona::BtnSalvarClick()
{
    TTracoPersona t("BtnSalvarClick");
    const bool passa = RacaAplicada;
    if (!Salvar())
        return;
    // Handed on to the advancement page: its assembly runs there.
    if (passa && isHidden())
        return;
    Remonta();
    // The yellow band stays until the mandatory fields are saved.
    Obrigatorio(m_incompleto);
    BtnSalvar->setEnabled(false);
    EstadoPersonagem().fichaAlterada = true;
}

void TFrmPersona::BtnCancelClick()
{
    TTracoPersona t("BtnCancelClick");
    Remonta();
    BtnSalvar->setEnabled(false);
}

void TFrmPersona::Remonta()
{
    if (Ligacoes().Montar)
        Ligacoes().Montar();
    // The page shows what was reloaded at once, without waiting for its next show.
    if (EstadoPersonagem().recarregarIdentidade) {
        Sessao().vPreenchendo = true;
        Preenche();
        TResizeTimer();
    }
    Habilita();
}

// --- Look-ups.

QUrl TFrmPersona::EnderecoGlossario(const QString &texto)
{
    const QUrl u(texto.trimmed(), QUrl::StrictMode);
    const QString esquema = u.scheme().toLower();
    if (!u.isValid() || (esquema != QLatin1String("http") && esquema != QLatin1String("https")) || u.host().isEmpty())
        return QUrl();
    return u;
}

void TFrmPersona::Leitura(QComboBox *combo, const QString &tabela, const QString &campo, int tipo)
{
    if (combo->currentIndex() < 0 || combo->currentText().isEmpty())
        return;
    TTracoPersona t("Leitura");
    const QString nome = combo->currentText();
    const int id = Ligacoes().LookupID ? Ligacoes().LookupID(tabela, campo, nome) : 0;
    Sessao().FormReady = false;
    Aparencia::GetSize(this);
    Descricoes::Ler(this, QString::number(id), nome, tipo);
}

void TFrmPersona::BtnInfSexClick()
{
    TTracoPersona t("BtnInfSexClick");
    const QUrl u = EnderecoGlossario(Ligacoes().Glossario ? Ligacoes().Glossario() : QString());
    if (u.isValid() && Ligacoes().AbreUrl)
        Ligacoes().AbreUrl(u);
}

void TFrmPersona::BtnMapaClick()
{
    TTracoPersona t("BtnMapaClick");
    TLigacoesPersona &l = Ligacoes();
    TCampanha &c = Campanha();
    if (!Identidade::IdPositivo(c.vIdMundo) && l.MundoGrupo)
        c.vIdMundo = l.MundoGrupo();
    if (!Identidade::IdPositivo(c.vIdMundo) && l.MundoCampanha)
        c.vIdMundo = l.MundoCampanha(Sessao().vID_CMP);
    if (!Identidade::IdPositivo(c.vIdMundo)) {
        if (l.Alerta)
            l.Alerta(QString::fromUtf8(Identidade::SemMundo));
        return;
    }
    if (!l.AbreMapa || (l.MapaDisponivel && !l.MapaDisponivel()))
        return Vizinhos::SemLigacao(QStringLiteral("O mapa do mundo"));
    l.AbreMapa(c.vIdMundo.trimmed().toLongLong());
}

void TFrmPersona::BtnLocaisClick()
{
    TTracoPersona t("BtnLocaisClick");
    TLigacoesPersona &l = Ligacoes();
    if (!l.AbreLocais || (l.LocaisDisponivel && !l.LocaisDisponivel()))
        return Vizinhos::SemLigacao(QStringLiteral("O atlas do mundo"));
    Sessao().FormReady = false;
    Sessao().CallingFormName = QStringLiteral("FrmPersona");
    Aparencia::GetSize(this);
    l.AbreLocais();
}

// --- Leaving.

void TFrmPersona::BtnCloseClick()
{
    TTracoPersona t("BtnCloseClick");
    TSessao &s = Sessao();
    TLigacoesPersona &l = Ligacoes();
    BtnCancelClick();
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

void TFrmPersona::FormClose()
{
    TTracoPersona t("FormClose");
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

void TFrmPersona::BtnImprimirClick()
{
    TTracoPersona t("BtnImprimirClick");
    const auto escolha = [](const QComboBox *c) -> Descricao::TEscolha {
        if (c->currentIndex() < 0)
            return std::nullopt;
        return c->currentText();
    };
    const auto linhas = [](const QTableWidget *g, int primeira) {
        QStringList l;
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
    if (link.isValid() && (link.scheme() == QLatin1String("http") || link.scheme() == QLatin1String("https")))
        imagens << link;
    if (Ligacoes().MostraPagina)
        Ligacoes().MostraPagina(d.nome, Descricao::Pagina(d), imagens);
}
