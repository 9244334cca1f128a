/*
 * Shows a ten-question rating of one person, either to be answered and saved or to be paged
 * through read-only. The constructor builds the controls once from the question table; each show
 * then runs FormShow and Montar, which take the mode and the person from the session, fetch the
 * rows and fill the form. Answers travel as a string of digits that Aplica turns into checked
 * buttons and Digitos reads back for saving. Every routine that fills the form raises vMontando
 * first, so that the change signals it causes are not taken for the user's own.
 */
#include "FrmAvalia.h"

#include "Aparencia.h"
#include "Consulta.h"
#include "Convites.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Tags.h"
#include "Trace.h"
#include "Vizinhos.h"

#include <QButtonGroup>
#include <QDate>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

// Points at the form in use. closeEvent and the destructor reset it, and only when it still holds
// their own instance.
TFrmAvalia *FrmAvalia = nullptr;

namespace {

// One question with its options. The texts are UTF-8 literals, hence the fromUtf8 calls where they
// are shown.
struct TPergunta {
    const char *titulo;
    // The number is the option's id in its button group and the answer's digit, so it has to match
    // what stored ratings already use.
    QList<QPair<int, const char *>> opcoes;
};

// A question's number is its position here, counted from 1. The object names, the order of the
// answers in the digit string and the split after question 7 all hang on it, so inserting or
// moving an entry changes the meaning of saved ratings. Option digits may have gaps: question 9
// has no 2, and question 10 goes from 0 to 3.
const QList<TPergunta> &Perguntas()
{
    static const QList<TPergunta> p = {
        {"1 - Disponibilidade: ",
         {{1, "1.1 Sempre tem outros compromissos, seja por serviço, doença ou lazer."},
          {2, "1.2 É limitado a poucos dias da semana."},
          {3, "1.3 Tem um ou dois compromissos semanais e trabalha em horário comercial."},
          {4, "1.4 Trabalha e tem noites livres."},
          {5, "1.5 Está sempre disponível."}}},
        {"2 - Comprometimento: ",
         {{1, "2.1 Falta às sessões ou as desmarca."},
          {2, "2.2 Está presente, mas nunca é pontual."},
          {3, "2.3 Acontece de faltar, mas não é regra."},
          {4, "2.4 Raro atrasar ou faltar."},
          {5, "2.5 Nunca falha e é pontual."}}},
        {"3 - Persona x Ficha ou Mestre x Jogador:",
         {{1, "3.1 Jogador: Combeiro, viraria um Morto-Vivo para o personagem ficar mais forte, Mestre: Sem noção de "
              "balanceamento de combate que mata o grupo."},
          {2, "3.2 Jogador: Não interpreta agindo como RPG eletrônico, Mestre: Não traz nenhum realismo à História."},
          {3, "3.3 Jogador: Comum, interpreta e evolui o personagem, Mestre: Comum, com uma história básica."},
          {4, "3.4 Jogador: Interpreta bem e a evolução fica em segundo plano, Mestre: boa história, bem preparada e envolvente."},
          {5, "3.5 Jogador: Excelente, o personagem está sempre em primeiro plano não se importando com a ficha, Mestre: "
              "Histórias excelentes, envolventes e nada previsíveis."}}},
        {"4 - Informação fora de jogo:",
         {{1, "4.1 Jogador: Abusa de informações fora de jogo, Mestre: Os PDMs são o Batman, sempre sabem onde você "
              "está e quais são suas fraquezas."},
          {2, "4.2 Jogador ou Mestre: Age com informações fora de jogo de forma inconsciente."},
          {3, "4.3 Jogador ou Mestre: Já cometeu deslizes, mas não é regra."},
          {4, "4.4 Jogador ou Mestre: Age quase naturalmente sem usar de informações fora de jogo."},
          {5, "4.5 Jogador ou Mestre: Chegam a agir de forma prejudicial a si alegando \"O meu personagem não saberia "
              "disso\", pondo-se em situações de profunda perda."}}},
        {"5 - Conhecimento das Regras:",
         {{1, "5.1 Jogador: iniciante que não se interessa em aprender, Mestre: Inventa ou muda regras do nada."},
          {2, "5.2 Jogador: Não conhece mas é interessado, Mestre: Comete erros de regras mas não propositalmente."},
          {3, "5.3 Jogador: Mediano que não atrapalha o desenrolar da campanha, Mestre: Conhece bem o básico sem "
              "grandes erros."},
          {4, "5.4 Jogador: Entende bem as regras e ajuda os demais, Mestre: entende bem e não comete erros."},
          {5, "5.5 Jogador: Sabe todos os pormenores, chega a ser fiscal de regras, Mestre: Conhece tudo do sistema e "
              "sente o cheiro de incongruências."}}},
        {"6 - Honestidade (em Jogo):",
         {{1, "6.1 Jogador ou Mestre: Desonesto, alteram recursos, valores de rolagem, informação fora de jogo, "
              "quantidade de munição, usos diários, PVs de criaturas ..."},
          {2, "6.2 Jogador ou Mestre: Cometeu deslizes e não sei se foi propositalmente."},
          {3, "6.3 Jogador ou Mestre: Não vi nada que fosse suspeito."},
          {4, "6.4 Jogador ou Mestre: Confiável"},
          {5, "6.5 Jogador ou Mestre: Extremamente honesto, corrigindo erros mesmo que o prejudiquem, declarando que "
              "falhou mesmo que leve a perda do personagem."}}},
        {"7 - Atenção e Andamento da Sessão:",
         {{1, "7.1 Jogador ou Mestre: Desatento: Está desatento ao que lhe é falado, mexendo no celular ou outra "
              "atividade paralela."},
          {2, "7.2 Jogador ou Mestre: Perdidinho: Nunca sabe o que fazer, qual suas habilidades ou quanto dano causa."},
          {3, "7.3 Jogador ou Mestre: Não atrapalha."},
          {4, "7.4 Jogador ou Mestre: Age rápido e está atento."},
          {5, "7.5 Jogador ou Mestre: Sabe tudo, lembra de tudo e auxilia os demais."}}},
        {"8 - Progressista(Esquerda) X Conservador(Direita)                                       e sobre outras "
         "opiniões?",
         {{0, "8.0 Não quero me declarar, e me incomodo com o assunto."},
          {1, "8.1 Progressista e me incomodo."},
          {2, "8.2 Progressista, e não me incomodo."},
          {3, "8.3 De Centro, e me incomodo."},
          {4, "8.4 De Centro, e não me incomodo."},
          {5, "8.5 Conservador, e me incomodo."},
          {6, "8.6 Conservador, e não me incomodo."},
          {7, "8.7 Ancap, e me incomodo."},
          {8, "8.8 Ancap, e não me incomodo."},
          {9, "8.9 Não tenho qualquer opinião política, e não me incomoda."}}},
        {"9 - Religiosidade",
         {{0, "9.0 Não quero me declarar."},
          {1, "9.1 Satanista."},
          {3, "9.3 Kardecista, Espírita ou outra Esotérica."},
          {4, "9.4 Hinduísta, Budista ou outra Asiática."},
          {5, "9.5 Ateu ou Agnóstico."},
          {6, "9.6 Judaísmo, Islamismo ou outra Abraâmica."},
          {7, "9.7 Cristão Católico (Ortodoxo ou Romano)."},
          {8, "9.8 Cristão Protestante (qualquer denominação)."},
          {9, "9.9 Outra não citada."}}},
        {"10 - Sexualidade",
         {{0, "10.0 Não quero me declarar."},
          {3, "10.3 Bissexual: atração por ambos."},
          {4, "10.4 Assexual: Nenhuma atração."},
          {5, "10.5 Outros LGBTQIA+"},
          {6, "10.6 Heterossexual: atração pelo sexo oposto."}}},
    };
    return p;
}

// Both notices go to LbAviso, which sits inside LayAuto, so they are seen only when the
// self-assessment questions are.
const QString kAvisoLeitura = QStringLiteral(
    "As Informações abaixo visam evitar conflitos, situações desagradáveis e informar sobre assuntos sensíveis.\n"
    "Use as informações de modo correto; evite comentários desagradáveis.\n"
    "Se algo lhe é conflitante, e você está procurando uma mesa, evite-a.");
const QString kAvisoResposta = QStringLiteral(
    "Não informe se não se sentir confortável\n"
    "As Informações abaixo visam evitar conflitos, situações desagradáveis e informar sobre assuntos sensíveis.\n"
    "A ideia é manter os demais integrantes da sua mesa cientes sobre sua posição e o que poderia te ofender.");


}

// A line of text waiting to be added to the observations. It is static and handed out by
// reference, so it can be set before a form exists; Montar adds it, and saving or closing empties
// it.
QString &TFrmAvalia::ObsPendente()
{
    static QString s;
    return s;
}

// Optional replacement for the help opener. While it is empty, BtnInfClick falls back on the one
// in VizinhosCampanha.
std::function<void(const QString &, const QString &, int)> &TFrmAvalia::AbreAjuda()
{
    static std::function<void(const QString &, const QString &, int)> f;
    return f;
}

TFrmAvalia::TFrmAvalia(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmAvalia"));
    auto *v = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    LbTopo = new QLabel(QStringLiteral("Avaliação"), this);
    LbTopo->setObjectName(QStringLiteral("LbTopo"));
    BtnInf = new QPushButton(QStringLiteral("?"), this);
    BtnInf->setObjectName(QStringLiteral("BtnInf"));
    BtnInf->setToolTip(QStringLiteral("Convites Para Campanha"));
    BtnClose = new QPushButton(QStringLiteral("X"), this);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    topo->addWidget(LbTopo, 1);
    topo->addWidget(BtnInf);
    topo->addWidget(BtnClose);
    v->addLayout(topo);

    Scroll = new QScrollArea(this);
    Scroll->setWidgetResizable(true);
    Scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Layfundo = new QWidget(Scroll);
    Layfundo->setObjectName(QStringLiteral("Layfundo"));
    auto *f = new QVBoxLayout(Layfundo);
    // Holds the notice and questions 8 to 10, so that Layout can show or hide them with a single
    // call.
    LayAuto = new QWidget(Layfundo);
    LayAuto->setObjectName(QStringLiteral("LayAuto"));
    auto *fa = new QVBoxLayout(LayAuto);
    fa->setContentsMargins(0, 0, 0, 0);
    LbAviso = new QLabel(LayAuto);
    LbAviso->setObjectName(QStringLiteral("LbAviso"));
    LbAviso->setWordWrap(true);
    fa->addWidget(LbAviso);
    int q = 0;
    for (const TPergunta &p : Perguntas()) {
        ++q;
        // Questions 1 to 7 are there for every rating; from 8 on they belong to the
        // self-assessment block.
        QWidget *dono = q <= 7 ? Layfundo : LayAuto;
        auto *g = new QGroupBox(QString::fromUtf8(p.titulo), dono);
        g->setObjectName(QStringLiteral("G%1").arg(q));
        auto *gl = new QVBoxLayout(g);
        auto *grupo = new QButtonGroup(g);
        for (const auto &[d, texto] : p.opcoes) {
            // The option's text wraps beside its button; a click on it chooses the option.
            auto *linha = new QHBoxLayout;
            auto *rb = new QRadioButton(g);
            // Two digits for the question and one for the option: question 1, option 1 is 11,
            // padded to Rb011, while question 10, option 3 is 103 and gives Rb103.
            rb->setObjectName(QStringLiteral("Rb") + QString::number(q * 10 + d).rightJustified(3, u'0'));
            rb->setAccessibleName(QString::fromUtf8(texto));
            auto *rotulo = new QLabel(QString::fromUtf8(texto), g);
            rotulo->setWordWrap(true);
            // The label carries a pointer to its button, which eventFilter reads to pass the click
            // on. Both are children of the same group box and go away with it.
            rotulo->setProperty("opcao", QVariant::fromValue<QObject *>(rb));
            rotulo->installEventFilter(this);
            linha->addWidget(rb, 0, Qt::AlignTop);
            linha->addWidget(rotulo, 1);
            // The digit becomes the button id, so checkedId gives the answer directly and -1
            // remains free to mean no answer.
            grupo->addButton(rb, d);
            gl->addLayout(linha);
            // Moving from one option to another fires this twice, once for the button going off
            // and once for the one going on, so Rb011Change must bear repeated calls.
            connect(rb, &QRadioButton::toggled, this, [this](bool) { Rb011Change(); });
        }
        // Filled in question order, which Opcao and Digitos depend on: question q is at index q -
        // 1.
        vGrupos << grupo;
        (q <= 7 ? f : fa)->addWidget(g);
        // Added right after question 7, so the self-assessment block falls between the common
        // questions and the observations.
        if (q == 7)
            f->addWidget(LayAuto);
    }
    LbObs = new QLabel(Layfundo);
    LbObs->setObjectName(QStringLiteral("LbObs"));
    OBS = new QPlainTextEdit(Layfundo);
    OBS->setObjectName(QStringLiteral("OBS"));
    OBS->setMaximumHeight(110);
    f->addWidget(LbObs);
    f->addWidget(OBS);
    f->addStretch(1);
    Scroll->setWidget(Layfundo);
    v->addWidget(Scroll, 1);

    LaySalvar = new QWidget(this);
    LaySalvar->setObjectName(QStringLiteral("LaySalvar"));
    auto *b = new QHBoxLayout(LaySalvar);
    BtnPrev = new QPushButton(QStringLiteral("<"), LaySalvar);
    BtnPrev->setObjectName(QStringLiteral("BtnPrev"));
    BtnNext = new QPushButton(QStringLiteral(">"), LaySalvar);
    BtnNext->setObjectName(QStringLiteral("BtnNext"));
    LayMid = new QWidget(LaySalvar);
    LayMid->setObjectName(QStringLiteral("LayMid"));
    auto *m = new QHBoxLayout(LayMid);
    BtnSalvar = new QPushButton(LayMid);
    BtnSalvar->setObjectName(QStringLiteral("BtnSalvar"));
    LbSalvar = new QLabel(QStringLiteral("Salvar"), BtnSalvar);
    LbSalvar->setObjectName(QStringLiteral("LbSalvar"));
    LbSalvar->setAlignment(Qt::AlignCenter);
    BtnSalvar->setMinimumSize(120, 32);
    auto *bs = new QHBoxLayout(BtnSalvar);
    bs->setContentsMargins(0, 0, 0, 0);
    bs->addWidget(LbSalvar);
    m->addWidget(BtnSalvar);
    b->addWidget(BtnPrev);
    b->addStretch(1);
    b->addWidget(LayMid);
    b->addStretch(1);
    b->addWidget(BtnNext);
    v->addWidget(LaySalvar);

    TResize = new QTimer(this);
    TResize->setObjectName(QStringLiteral("TResize"));
    // Single shot and restarted by each resize, so GetSize runs once, 500 ms after the last change
    // of size, instead of at every step of a drag.
    TResize->setSingleShot(true);
    TResize->setInterval(500);
    connect(TResize, &QTimer::timeout, this, [this] { Aparencia::GetSize(this); });
    connect(OBS, &QPlainTextEdit::textChanged, this, [this] {
        // At most 200 characters typed.
        if (OBS->toPlainText().size() > 200 && !OBS->isReadOnly()) {
            // setPlainText fires textChanged again from inside this handler. The inner call finds
            // exactly 200 characters and does not cut, so the nesting ends there.
            QString t = OBS->toPlainText().left(200);
            OBS->setPlainText(t);
            // Replacing the text sends the cursor to the start; without this, typing would go on
            // at the beginning of the note.
            OBS->moveCursor(QTextCursor::End);
        }
        Rb011Change();
    });
    connect(BtnPrev, &QPushButton::clicked, this, &TFrmAvalia::BtnPrevClick);
    connect(BtnNext, &QPushButton::clicked, this, &TFrmAvalia::BtnNextClick);
    connect(BtnSalvar, &QPushButton::clicked, this, &TFrmAvalia::BtnSalvarClick);
    connect(BtnClose, &QPushButton::clicked, this, &TFrmAvalia::BtnCloseClick);
    connect(BtnInf, &QPushButton::clicked, this, &TFrmAvalia::BtnInfClick);
    resize(760, 700);
}

TFrmAvalia::~TFrmAvalia()
{
    // Deletion can come after another form has taken the global pointer, since closeEvent only
    // schedules it. The comparison keeps that newer pointer intact.
    if (FrmAvalia == this)
        FrmAvalia = nullptr;
}

// Takes the question from 1 and the option's digit. Gives null for a question out of range and for
// a digit the question lacks, such as 2 in question 9.
QRadioButton *TFrmAvalia::Opcao(int q, int d) const
{
    if (q < 1 || q > vGrupos.size())
        return nullptr;
    return qobject_cast<QRadioButton *>(vGrupos[q - 1]->button(d));
}

// Collects one entry per question, in order, with -1 where nothing is checked. The hidden
// questions 8 to 10 are included, so the positions are the same for both kinds of rating.
QString TFrmAvalia::Digitos() const
{
    QList<int> escolhas;
    for (QButtonGroup *g : vGrupos)
        escolhas << g->checkedId();
    return Convites::Digitos(escolhas);
}

// Unchecks every option. Each button that goes off fires toggled, so callers set vMontando
// beforehand.
void TFrmAvalia::Limpa()
{
    for (QButtonGroup *g : vGrupos) {
        // An exclusive group does not let its checked button be unchecked, so the rule is lifted
        // for the loop and restored after it.
        g->setExclusive(false);
        for (QAbstractButton *b : g->buttons())
            b->setChecked(false);
        g->setExclusive(true);
    }
}

// Only checks buttons: a question without a valid answer keeps what it had, which is why callers
// run Limpa first. The list from Escolhas must have at least ten entries, as it is indexed without
// a test.
void TFrmAvalia::Aplica(const QString &digitos)
{
    const QList<int> e = Convites::Escolhas(digitos);
    for (int q = 1; q <= 10; ++q)
        if (QRadioButton *rb = Opcao(q, e[q - 1]))
            rb->setChecked(true);
}

void TFrmAvalia::showEvent(QShowEvent *ev)
{
    QWidget::showEvent(ev);
    FormShow();
}

void TFrmAvalia::FormShow()
{
    setWindowTitle(QStringLiteral("Tavro       (") + Sessao().vVersao + QStringLiteral(")"));
    Aparencia::Tema(this);
    Aparencia::SetSize(this);
    Montar();
    // Has to come after Montar, which is where vSoLeitura is read from the session.
    LbAviso->setText(vSoLeitura ? kAvisoLeitura : kAvisoResposta);
    // Set last, because resizeEvent starts the timer only while this flag is on. It lives in the
    // session, not in this form.
    Sessao().FormReady = true;
}

// Switches between rating someone else and rating oneself. It hides the extra questions without
// clearing them, so their answers are still part of Digitos.
void TFrmAvalia::Layout(bool autoAvaliacao, bool paginando)
{
    vAuto = autoAvaliacao;
    LbTopo->setText(autoAvaliacao ? QStringLiteral("Auto Avaliação") : QStringLiteral("Avaliação"));
    LayAuto->setVisible(autoAvaliacao);
    Q_UNUSED(paginando);
}

// Reloads everything from the session and the server, dropping what was on the form. Row 1 is
// shown first; MostraLinha takes over when the user pages.
void TFrmAvalia::Montar()
{
    Uteis::Trace(QStringLiteral("TFrmAvalia.Montar"));
    const TSessao &s = Sessao();
    // Until this is lowered, Rb011Change returns at once, so filling in the stored answers does
    // not enable Save.
    vMontando = true;
    vSoLeitura = s.vSoLeitura;
    vAvaliado = Uteis::DigitsOnly(s.vAvaliado);
    BtnSalvar->setEnabled(false);
    LbSalvar->setEnabled(false);
    Limpa();
    OBS->clear();
    vLista.clear();
    // Stays at 0 when no row is found, and BtnSalvarClick then passes 0 as the row's id.
    vIdAtual = QStringLiteral("0");
    vLinha = QStringLiteral("0001");
    // Without a rated person there is no query: the list stays empty and the form blank.
    if (!vAvaliado.isEmpty()) {
        // Reading takes every rating of the person; answering takes only the one written by
        // vID_USU. The 0 before the digits leaves the value as it is, 37 becoming 037, and keeps
        // the condition well formed if vID_USU has no digits.
        const QString cond = vSoLeitura ? QStringLiteral("ID_AVALIADO = 0") + vAvaliado
                                        : QStringLiteral("ID_CRITICO = 0") + Uteis::DigitsOnly(s.vID_USU)
                                              + QStringLiteral(" and ID_AVALIADO = 0") + vAvaliado;
        vLista = Uteis::SelectRows(QStringLiteral("logins"), QStringLiteral("alaliacoes"),
                                   QStringLiteral("ID,AVALIACAO,OBS,ID_CRITICO"), cond, QString());
    }
    const int n = Uteis::RecordCount(vLista);
    BtnPrev->setVisible(vSoLeitura);
    BtnNext->setVisible(vSoLeitura);
    LayMid->setVisible(!vSoLeitura);
    // The bar holds both the paging buttons and Save. When answering it is always there; when
    // reading it appears from two rows on, as a single one leaves nothing to page to.
    LaySalvar->setVisible(!vSoLeitura || n >= 2);
    const QString row = Uteis::GetTag(vLista, QStringLiteral("Reg_0001"));
    // It is a self-assessment when the row's author is the person rated. When answering, it is
    // also one if the user is rating themselves, which covers the first time, before any row
    // exists. When reading, the row alone decides.
    const bool autoAv = (!row.isEmpty() && Uteis::GetTag(row, QStringLiteral("ID_CRITICO")) == vAvaliado)
                        || (!vSoLeitura && vAvaliado == Uteis::DigitsOnly(s.vID_USU));
    Layout(autoAv, false);
    if (!row.isEmpty()) {
        vIdAtual = Uteis::GetTag(row, QStringLiteral("ID"));
        OBS->setPlainText(Uteis::GetTag(row, QStringLiteral("OBS")));
        Aplica(Uteis::GetTag(row, QStringLiteral("AVALIACAO")));
    }
    OBS->setReadOnly(vSoLeitura);
    // The note goes in once, as the last line.
    if (!vSoLeitura && !ObsPendente().isEmpty() && !OBS->toPlainText().endsWith(ObsPendente())) {
        OBS->setPlainText(OBS->toPlainText().isEmpty() ? ObsPendente()
                                                       : OBS->toPlainText() + QLatin1Char('\n') + ObsPendente());
    }
    vMontando = false;
    // Written here because Rb011Change, which normally updates the count, returned early while the
    // form was filling.
    LbObs->setText(QStringLiteral("Quero fazer Observações: (") + QString::number(OBS->toPlainText().size())
                   + QStringLiteral("/200)"));
}

// Shows the row named by vLinha, which must exist: BtnPrevClick stops at 1 and BtnNextClick looks
// the row up before moving.
void TFrmAvalia::MostraLinha()
{
    vMontando = true;
    const QString row = Uteis::GetTag(vLista, QStringLiteral("Reg_") + vLinha);
    vIdAtual = Uteis::GetTag(row, QStringLiteral("ID"));
    OBS->setPlainText(Uteis::GetTag(row, QStringLiteral("OBS")));
    // Decided again for each row, since the rated person's own assessment can be in the list among
    // those of others.
    Layout(Uteis::GetTag(row, QStringLiteral("ID_CRITICO")) == vAvaliado, true);
    // Clears the previous row's answers, which would otherwise remain in the questions this row
    // leaves blank.
    Limpa();
    Aplica(Uteis::GetTag(row, QStringLiteral("AVALIACAO")));
    vMontando = false;
    LbObs->setText(QStringLiteral("Quero fazer Observações: (") + QString::number(OBS->toPlainText().size())
                   + QStringLiteral("/200)"));
}

// Common handler for a change in any option or in the observations. Clicks on an option's text
// arrive here too, through the button's toggled signal.
void TFrmAvalia::Rb011Change()
{
    if (vMontando || Sessao().Crinado)
        return;
    if (vSoLeitura) {
        // The shown answers are the row's: a click puts them back.
        vMontando = true;
        Limpa();
        Aplica(Uteis::GetTag(Uteis::GetTag(vLista, QStringLiteral("Reg_") + vLinha), QStringLiteral("AVALIACAO")));
        vMontando = false;
    } else {
        BtnSalvar->setEnabled(true);
        // The label was disabled in its own right, so enabling the button around it does not bring
        // it back.
        LbSalvar->setEnabled(true);
    }
    LbObs->setText(QStringLiteral("Quero fazer Observações: (") + QString::number(OBS->toPlainText().size())
                   + QStringLiteral("/200)"));
}

void TFrmAvalia::BtnPrevClick()
{
    Uteis::Trace(QStringLiteral("TFrmAvalia.BtnPrevClick"));
    const int n = vLinha.toInt();
    if (n <= 1)
        return;
    // Row tags use four digits, so going back from 0010 must give 0009 and not 9.
    vLinha = QString::number(n - 1).rightJustified(4, u'0');
    MostraLinha();
}

void TFrmAvalia::BtnNextClick()
{
    Uteis::Trace(QStringLiteral("TFrmAvalia.BtnNextClick"));
    const QString proxima = QString::number(vLinha.toInt() + 1).rightJustified(4, u'0');
    // An empty tag means the current row is the last one, and vLinha stays where it is.
    if (Uteis::GetTag(vLista, QStringLiteral("Reg_") + proxima).isEmpty())
        return;
    vLinha = proxima;
    MostraLinha();
}

void TFrmAvalia::BtnSalvarClick()
{
    if (vSoLeitura)
        return;
    Uteis::Trace(QStringLiteral("TFrmAvalia.BtnSalvarClick"));
    // Off during the write, so a click delivered meanwhile does not start a second save.
    BtnSalvar->setEnabled(false);
    // The time is fixed at midnight, so saves made on the same day carry the same DATA.
    const QString data = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")) + QStringLiteral(" 00:00:00");
    // One write of bound values: the answers, the notes as typed and the day.
    const int id = Uteis::ServerSave(QStringLiteral("logins"), QStringLiteral("alaliacoes"), vIdAtual,
                                     QStringLiteral("ID_CRITICO,ID_AVALIADO,AVALIACAO,OBS,DATA"),
                                     QStringList{Uteis::DigitsOnly(Sessao().vID_USU), vAvaliado, Digitos(),
                                                 OBS->toPlainText(), data});
    // Keeps the returned id, so the next save from this form passes it instead of 0. A result of 0
    // or less leaves vIdAtual as it was.
    if (id > 0)
        vIdAtual = QString::number(id);
    // The label stays grey until the next change, because only Rb011Change enables it.
    LbSalvar->setEnabled(false);
    ObsPendente().clear();
    BtnSalvar->setEnabled(true);
}

void TFrmAvalia::BtnCloseClick()
{
    // Called directly because a recent resize may still be waiting on TResize, which is destroyed
    // with the form before it can fire.
    Aparencia::GetSize(this);
    close();
}

void TFrmAvalia::BtnInfClick()
{
    // AbreAjuda wins when it is set. If neither opener is, the user gets the SemLigacao notice and
    // the session flag is left untouched.
    const auto &ajuda = AbreAjuda() ? AbreAjuda() : VizinhosCampanha().MontaLeitura;
    if (!ajuda) {
        Vizinhos::SemLigacao(QStringLiteral("O navegador de regras"));
        return;
    }
    // With the flag off, resizing this form no longer starts TResize until some form sets it
    // again, as FormShow does here.
    Sessao().FormReady = false;
    Aparencia::GetSize(this);
    ajuda(QStringLiteral("151"), QStringLiteral("Convites Para Campanha"), 12);
}

bool TFrmAvalia::eventFilter(QObject *obj, QEvent *ev)
{
    // Objects without the opcao property give a null pointer and fall through. The event is not
    // consumed, so the label still receives it.
    if (ev->type() == QEvent::MouseButtonRelease)
        if (auto *rb = qobject_cast<QRadioButton *>(obj->property("opcao").value<QObject *>()))
            if (rb->isEnabled())
                rb->setChecked(true);
    return QWidget::eventFilter(obj, ev);
}

void TFrmAvalia::resizeEvent(QResizeEvent *ev)
{
    QWidget::resizeEvent(ev);
    // Starting a running timer restarts its count, which is what joins a series of resizes into
    // one GetSize call.
    if (Sessao().FormReady)
        TResize->start();
}

void TFrmAvalia::closeEvent(QCloseEvent *ev)
{
    // A note that was not saved is dropped here; otherwise it would turn up in the next rating
    // opened, perhaps of another person.
    ObsPendente().clear();
    if (FrmAvalia == this)
        FrmAvalia = nullptr;
    // Deletion waits for the event loop, so BtnCloseClick and this handler can finish on a live
    // object. The global pointer is already null by then.
    deleteLater();
    QWidget::closeEvent(ev);
}
