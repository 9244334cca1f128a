// The spell view's target panel and the "Conjurar" button: the rows a spell may be aimed
// at, the marks, the war band's units question, and the cast carried out by
// Magias::Conjura over what the page and the character hold.

#include "FrmMagias.h"
#include "PainelArmaMagia.h"

#include "Alvos.h"
#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "Ficha.h"
#include "LinhaItem.h"
#include "Numeros.h"
#include "Respostas.h"
#include "Sessao.h"
#include "TotaisPericia.h"
#include "TabelasRegras.h"
#include "Trace.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The whole trimmed text must be an integer, or the caller's default is returned: " 12 " gives 12,
// while "", "-" and "3/5" all give padrao. Grid cells and rule tables hold free text, so each
// caller picks a default that is harmless for its own field.
int numeroConj(const QString &t, int padrao)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : padrao;
}

// The page's world for a cast: the links, the sheet and the character's item rows.
class TPortasPagina : public Magias::IPortasConjuracao {
public:
    // Keeps a reference to the page, not a copy. Conjurar builds this object on its stack for a
    // single call, so it must not be stored beyond that call.
    explicit TPortasPagina(TFrmMagias &f) : f(f) {}

    void Alerta(const QString &t) override
    {
        if (TFrmMagias::Ligacoes().Alerta)
            TFrmMagias::Ligacoes().Alerta(t);
    }
    void Erro(const QString &t) override
    {
        if (TFrmMagias::Ligacoes().Erro)
            TFrmMagias::Ligacoes().Erro(t);
    }
    void Pergunta(int n, const QString &t) override
    {
        // The number moves from first to last argument, and the second button is left empty. "Não"
        // is therefore the third button, which is why RegistraRespostas listens for answer 3 and
        // not 2.
        if (TFrmMagias::Ligacoes().Pergunta)
            TFrmMagias::Ligacoes().Pergunta(t, QStringLiteral("Sim"), QString(), QStringLiteral("Não"), n);
    }
    void Log(const QString &t) override
    {
        // Under the caster's own name (the tracker's combatant casts from there).
        if (TFrmMagias::Ligacoes().LogConjuracao)
            TFrmMagias::Ligacoes().LogConjuracao(f.NomeConjurador(), t);
    }
    bool AvisaMestre(const QString &t) override
    {
        // An unset link counts as a refusal here and in GravaItem, whereas the message links above
        // are simply skipped when unset.
        return TFrmMagias::Ligacoes().AvisaMestre && TFrmMagias::Ligacoes().AvisaMestre(t);
    }
    bool GravaItem(qint64 id, const QString &coluna, double valor) override
    {
        return TFrmMagias::Ligacoes().GravaItem && TFrmMagias::Ligacoes().GravaItem(id, coluna, valor);
    }
    std::optional<Magias::TCargasItem> LeCargas(qint64 idItem) override
    {
        return TFrmMagias::Ligacoes().LeCargas ? TFrmMagias::Ligacoes().LeCargas(idItem) : std::nullopt;
    }
    bool GravaPontos(int pontos) override
    {
        TFicha ficha;
        Magias::SetPP(ficha, pontos);
        // pedidoConjuracao takes the remaining points from this state and not from the sheet, so
        // the two must change together or the next cast would start from the old balance.
        EstadoPersonagem().pontosPoder = pontos;
        return grava();
    }
    bool GravaUsos(const QString &chave, int usos) override
    {
        TFicha ficha;
        ficha.SetTexto(QStringLiteral("Magias"), chave, QString::number(usos));
        return grava();
    }
    bool GravaContadores(qint64 idClasse, const QString &texto) override
    {
        TFicha ficha;
        // The counters arrive as text and go through LeConjuradas first, so the sheet is written
        // from parsed counts under the class's id and not from the raw string.
        Magias::SetConjuradas(ficha, idClasse, Magias::LeConjuradas(texto));
        return grava();
    }
    bool GravaPreparadas(const QList<Magias::TPreparada> &lista) override
    {
        // The page's own list is replaced in every context, before the sheet is considered,
        // because pedidoConjuracao reads the prepared spells from m_listas.
        f.Listas().preparadas = lista;
        if (!Magias::LeFicha(f.Contexto()))
            return true;
        TFicha ficha;
        // The lists are read again from the sheet and only the prepared one is swapped. Edits to
        // the page's other lists that are still unsaved are therefore not written as a side effect
        // of casting.
        Magias::TListasMagia l = Magias::LeListas(ficha);
        l.preparadas = lista;
        Magias::GravaListas(ficha, l);
        return grava();
    }
    void AbreTeste(const QString &nome, int cd, std::optional<int> bonus) override
    {
        if (TFrmMagias::Ligacoes().AbreTeste)
            TFrmMagias::Ligacoes().AbreTeste(nome, cd, bonus);
    }
    void Entrega(const QStringList &alvos, bool rolaRM) override
    {
        if (TFrmMagias::Ligacoes().Entrega)
            TFrmMagias::Ligacoes().Entrega(alvos, rolaRM);
    }
    void Desmarcar() override
    {
        if (TFrmMagias::Ligacoes().DesmarcaVTT)
            TFrmMagias::Ligacoes().DesmarcaVTT();
    }

private:
    // Only a player character's sheet is kept; a creature's cast changes no sheet.
    bool grava()
    {
        // Returning true means there was nothing to keep; returning false would look like a failed
        // save to the casting code.
        if (!Magias::LeFicha(f.Contexto()))
            return true;
        return TFrmMagias::Ligacoes().GravaFicha && TFrmMagias::Ligacoes().GravaFicha();
    }
    TFrmMagias &f;
};

} // namespace

// Builds the panel once and leaves it hidden. The signals are connected last, so setting the
// initial radio button does not fill the grid during construction. BtnConJurar must already exist
// when this runs, since its click is connected here too.
void TFrmMagias::montaAlvos(QWidget *pai, QVBoxLayout *set)
{
    LayAlvos = new QWidget(pai);
    LayAlvos->setObjectName(QStringLiteral("LayAlvos"));
    auto *v = new QVBoxLayout(LayAlvos);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new QLabel(QStringLiteral("Alvos (clique para marcar):"), LayAlvos));
    GridPlays = new QTableWidget(0, 5, LayAlvos);
    GridPlays->setObjectName(QStringLiteral("GridPlays"));
    GridPlays->setHorizontalHeaderLabels({QString(), QStringLiteral("Alvo"), QStringLiteral("Tipo"), QString(), QString()});
    GridPlays->verticalHeader()->hide();
    GridPlays->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPlays->setSelectionMode(QAbstractItemView::NoSelection);
    GridPlays->verticalHeader()->setDefaultSectionSize(22);
    GridPlays->setColumnWidth(ScX, 24);
    GridPlays->horizontalHeader()->setSectionResizeMode(ScPersonagem, QHeaderView::Stretch);
    // These two hidden columns carry each target's owner and position. AlvosMarcados reads them
    // back from the cells, so they must stay filled although the user does not see them.
    GridPlays->setColumnHidden(ScALV, true);
    GridPlays->setColumnHidden(ScPOS, true);
    GridPlays->setFixedHeight(120);
    v->addWidget(GridPlays);
    auto *lados = new QHBoxLayout;
    GrpAlvos = new QButtonGroup(LayAlvos);
    RbAlvAli = new QRadioButton(QStringLiteral("Aliados"), LayAlvos);
    RbAlvAli->setObjectName(QStringLiteral("RbAlvAli"));
    RbAlvIni = new QRadioButton(QStringLiteral("Inimigos"), LayAlvos);
    RbAlvIni->setObjectName(QStringLiteral("RbAlvIni"));
    RbAlvAll = new QRadioButton(QStringLiteral("Todos"), LayAlvos);
    RbAlvAll->setObjectName(QStringLiteral("RbAlvAll"));
    for (QRadioButton *b : {RbAlvAli, RbAlvIni, RbAlvAll}) {
        GrpAlvos->addButton(b);
        lados->addWidget(b);
    }
    RbAlvAll->setChecked(true);
    lados->addStretch(1);
    v->addLayout(lados);
    // The hidden flag is also data: AlvosMarcados returns nothing while it is set, and
    // pedidoConjuracao passes it on as painelAlvos.
    LayAlvos->hide();
    set->addWidget(LayAlvos);

    // Changing sides toggles two buttons, the one released and the one pressed. Acting only on the
    // pressed one refills the grid once per change.
    connect(GrpAlvos, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *, bool marcado) {
        if (marcado)
            RbAlvIniChange();
    });
    connect(GridPlays, &QTableWidget::cellClicked, this, [this](int linha, int) { GridPlaysCellClick(linha); });
    connect(BtnConJurar, &QToolButton::clicked, this, &TFrmMagias::BtnConJurarClick);
}

// Refreshes the combat list first, because vAlvos() is read right after it, then rewrites every
// row for the chosen side. The marks shown come from alvosSelecionados, which Conjurar replaces
// with the targets its result returns.
void TFrmMagias::MontaAlvos()
{
    Uteis::Trace(QStringLiteral("FrmMagias.MontaAlvos"));
    if (Ligacoes().LeAlvos)
        Ligacoes().LeAlvos();
    const Magias::TLadoAlvos lado = RbAlvAll->isChecked()   ? Magias::TLadoAlvos::Todos
                                    : RbAlvAli->isChecked() ? Magias::TLadoAlvos::Aliados
                                                            : Magias::TLadoAlvos::Inimigos;
    const QList<Magias::TPersonagemAlvo> pcs =
        Ligacoes().PersonagensCampanha ? Ligacoes().PersonagensCampanha() : QList<Magias::TPersonagemAlvo>{};
    const QList<Magias::TLinhaAlvoMagia> linhas = Magias::MontaAlvos(lado, pcs, vAlvos(), alvosSelecionados);
    GridPlays->setRowCount(int(linhas.size()));
    for (int r = 0; r < linhas.size(); ++r) {
        const auto &l = linhas[r];
        // The order must follow the Sc column constants (mark, name, type, owner, position), since
        // the cells are later read back by those indexes.
        const QStringList v = {l.marca, l.nome, l.tipo, l.dono, l.pos};
        for (int c = 0; c < v.size(); ++c)
            GridPlays->setItem(r, c, new QTableWidgetItem(v[c]));
    }
    Uteis::Trace(QStringLiteral("FrmMagias.MontaAlvos_End"));
}

void TFrmMagias::RbAlvIniChange() { MontaAlvos(); }

void TFrmMagias::GridPlaysCellClick(int linha)
{
    if (linha < 0 || linha >= GridPlays->rowCount())
        return;
    // The cell's text is itself the record of the mark. The toggle and AlvosMarcados compare it
    // with the same MarcaAlvo() text, so nothing else may be written in this column.
    const bool marcado = PaginaPersonagem::Celula(GridPlays, linha, ScX) == Magias::MarcaAlvo();
    GridPlays->setItem(linha, ScX, new QTableWidgetItem(marcado ? QString() : Magias::MarcaAlvo()));
    const QString nome = PaginaPersonagem::Celula(GridPlays, linha, ScPersonagem);
    // The question is only for a target with a non-empty GRP field, and only while the combat list
    // holds a group; for other targets the click ends with the mark.
    if (!vGrupoAlvos() || Uteis::TargetField(nome, QStringLiteral("GRP")).isEmpty())
        return;
    // A war band: how many of its units the spell reaches, asked on every click.
    nomeBando = nome;
    // The first button argument carries the band's unit count between GRP tags, and "OK" is passed
    // as the third.
    if (Ligacoes().Pergunta)
        Ligacoes().Pergunta(
            QStringLiteral("Se está atacando um Bando de Guerra, com uma magia em área ou com múltiplos alvos.\r"
                           "Defina a quantidade de unidades que você irá atacar.\r"
                           "Caso tenha selecionado mais de um Bando a quantidade será dividida entre os bandos "
                           "selecionados, \r"
                           "Mas ATENÇÃO, NÃO SELECIONE MAIS DE UM BANDO caso tenham estatísticas diferentes."),
            QStringLiteral("<GRP>") + Magias::UnidadesBando(nome) + QStringLiteral("</GRP>"), QString(),
            QStringLiteral("OK"), 241);
    perguntouBando = true;
}

QList<Magias::TLinhaAlvoMagia> TFrmMagias::AlvosMarcados() const
{
    QList<Magias::TLinhaAlvoMagia> r;
    // isHidden() tells whether the panel itself was hidden, not whether it is on screen now. Marks
    // therefore still count when the whole page is covered or not shown, which isVisible() would
    // not allow.
    if (LayAlvos->isHidden())
        return r;
    for (int l = 0; l < GridPlays->rowCount(); ++l)
        if (PaginaPersonagem::Celula(GridPlays, l, ScX) == Magias::MarcaAlvo())
            r << Magias::TLinhaAlvoMagia{Magias::MarcaAlvo(), PaginaPersonagem::Celula(GridPlays, l, ScPersonagem),
                                         PaginaPersonagem::Celula(GridPlays, l, ScAliado),
                                         PaginaPersonagem::Celula(GridPlays, l, ScALV),
                                         PaginaPersonagem::Celula(GridPlays, l, ScPOS)};
    return r;
}

void TFrmMagias::BtnConJurarClick() { Conjurar(0); }

// Connects dialog answers to the cast they interrupted. Answer 1 is "Sim" and each question number
// is turned into a step by PassoDaPergunta. The handlers look up the global page when the answer
// arrives, not when they are registered, so a page that does not exist is skipped.
void TFrmMagias::RegistraRespostas()
{
    // Each "Sim" resumes the cast past the checks answered; question 130's "Não" too.
    for (int q : {95, 100, 105, 110, 115, 120, 125, 130})
        Respostas().Registrar(q, 1, QStringLiteral("FrmMagias"), [q](const TContextoResposta &) {
            if (FrmMagias)
                FrmMagias->Conjurar(Magias::PassoDaPergunta(q));
        });
    Respostas().Registrar(130, 3, QStringLiteral("FrmMagias"), [](const TContextoResposta &) {
        if (FrmMagias)
            FrmMagias->Conjurar(9);
    });
    // The writing cost: the spell the question asked about, whenever the answer comes.
    Respostas().Registrar(Magias::PerguntaCustoGrimorio, 1, QStringLiteral("FrmMagias"),
                          [](const TContextoResposta &c) { LancaCustoGrimorio(c.tagString, c.tag); });
}

// Collects everything Conjura needs from the grids, the open spell, the session and the character.
// It is rebuilt at every step, so a cast resumed after a question sees the page as it is then;
// what must survive between steps lives in estadoConjuracao.
Magias::TPedidoConjuracao TFrmMagias::pedidoConjuracao(int linha)
{
    const TSessao &s = Sessao();
    const TEstadoPersonagem &e = EstadoPersonagem();
    Magias::TPedidoConjuracao p;
    p.idMagia = PaginaPersonagem::Celula(GridMAG, linha, 0).toLongLong();
    p.nome = PaginaPersonagem::Celula(GridMAG, linha, 4);
    p.conjurador = NomeConjurador();
    QString digitos;
    // Digits are joined into one number, so the cell must hold a single circle: "3º" gives 3, and
    // a text without digits gives 0.
    for (QChar c : PaginaPersonagem::Celula(GridMAG, linha, 5))
        if (c.isDigit())
            digitos += c;
    p.circulo = digitos.toInt();
    p.circuloMax = circuloMax;
    p.aumentoMeta = e.ajusteMetamagia;
    const QString fonte = CmbClasse->currentText();
    // The source is decided by the combo's text, with the special entries tested first. Anything
    // not recognised counts as a class.
    p.fonte = fonte == Magias::FonteSimilares()           ? Magias::TFonteConjuracao::Similares
              : fonte == QLatin1String("Bruxo")           ? Magias::TFonteConjuracao::Bruxo
              : Magias::ListasPessoais().contains(fonte) ? Magias::TFonteConjuracao::Lista
                                                          : Magias::TFonteConjuracao::Classe;
    p.idClasse = classeAtual;
    p.mestre = s.vMestre;
    p.campanha = Uteis::TextToInt(s.vID_CMP.trimmed()) > 0;
    p.personagemJogador = Magias::LeFicha(Contexto());
    // Row 1 of the slot grid holds the daily slots and row 2 those already cast, one column per
    // circle from 0 to 9. Blank cells count as 0. Conjurar must bring these rows up to date before
    // calling this.
    for (int c = 0; c < 10; ++c) {
        p.diarias[c] = numeroConj(PaginaPersonagem::Celula(Grid, 1, c), 0);
        p.conjuradas[c] = numeroConj(PaginaPersonagem::Celula(Grid, 2, c), 0);
    }
    p.preparadas = m_listas.preparadas;
    p.edtPrep = EdtPrep->text();
    // Without a class record both flags keep the request's own defaults.
    if (registroClasse) {
        p.naoPrepara = registroClasse->outros == QStringLiteral("Não Prepara");
        p.arcano = QStringList{QStringLiteral("Arcanas"), QStringLiteral("Ambas"), QStringLiteral("Add_Arc")}.contains(
            registroClasse->magTipo);
    }
    const Magias::TMagia m = m_aberta.registro.value_or(Magias::TMagia{});
    p.poder = Magias::EhDisciplinaPsionica(m.idEscola);
    // An empty combo or a text that is not a number counts as 1 point.
    p.pontosEscolhidos = CmbPP->currentIndex() >= 0 ? numeroConj(CmbPP->currentText(), 1) : 1;
    p.custoBasePP = m_custoBasePP;
    p.nivelManifestador = e.nivelPsionico;
    p.pontosRestantes = e.pontosPoder;
    p.material = m.material;
    p.foco = m.foco;
    // The commas added at both ends let a whole id be matched, including the first and last. With
    // the list "12,1235" the search for ",235," finds nothing, while "12,235" becomes ",12,235,"
    // and matches.
    const QString talentos = QLatin1Char(',') + e.PerAllTal + QLatin1Char(',');
    p.dispensaComponente = talentos.contains(QStringLiteral(",235,")) || talentos.contains(QStringLiteral(",1459,"));
    // The item rows are fetched only for an arcane caster whose spell has a "[" in its material
    // text; otherwise the inventory stays empty.
    if (p.arcano && p.material.contains(u'[') && Ligacoes().Inventario)
        p.inventario = Ligacoes().Inventario();
    // The price is cut down to a whole number, so 12.5 becomes 12, and a text that is not a number
    // gives 0.
    p.valorItem = [](qint64 item) { return int(Uteis::ItemLookup(QString::number(item), QStringLiteral("VALOR"), QStringLiteral("0")).toDouble()); };
    p.nomeItem = [](qint64 item) { return Uteis::ItemLookup(QString::number(item), QStringLiteral("ITEM"), QString()); };
    p.similaresDaFicha = Magias::ChamadoPor(s.CallingFormName, QStringLiteral("FrmFichas"))
                         || Magias::ChamadoPor(s.CallingFormName, QStringLiteral("FrmFormas"));
    // The grid's entry index counts the ability list's entries from 0.
    p.indiceSimilar = numeroConj(PaginaPersonagem::Celula(GridMAG, linha, 8), 999);
    // Row 0 is skipped, so entry k of the request stands for row k + 1 of habilidadesMagicas.
    // Conjurar writes the remaining uses back by that same offset, so no row may be left out here.
    for (int i = 1; i < e.habilidadesMagicas.size(); ++i) {
        const QStringList &h = e.habilidadesMagicas[i];
        p.similares << Magias::THabilidadeSimilar{h.value(ColHabMagica::Fonte), h.value(ColHabMagica::IdMagia).toLongLong(),
                                                  h.value(ColHabMagica::UsosDia),
                                                  numeroConj(h.value(ColHabMagica::Restantes), 0)};
    }
    p.painelAlvos = !LayAlvos->isHidden();
    for (const auto &a : AlvosMarcados())
        p.marcados << a.nome;
    // Looked up by name when it is called, with 0 for a target whose RM is missing or not a
    // number.
    p.rmAlvo = [](const QString &nome) { return numeroConj(Uteis::TargetField(nome, QStringLiteral("RM")), 0); };
    p.bandoPresente = vGrupoAlvos();
    p.testeRM = Campanha().vTesteRM;
    p.rmMagia = m.rm;
    p.acaoAtual = Ligacoes().AcaoAtual ? Ligacoes().AcaoAtual() : QString();
    p.testeAberto = Ligacoes().TesteAberto && Ligacoes().TesteAberto();
    // The bonus is the sum of ranks, benefits, synergy and the modifier of atributos[2]: 8 + 2 + 2
    // with a modifier of 3 gives 15. Without a "Concentração" row the request keeps its default.
    for (int i = 1; i < e.totaisPericias.size(); ++i) {
        const QStringList &t = e.totaisPericias[i];
        if (t.value(ColTotalPericia::Nome) == QStringLiteral("Concentração"))
            p.concentracao = numeroConj(t.value(ColTotalPericia::Graduacoes), 0)
                             + numeroConj(t.value(ColTotalPericia::Beneficios), 0)
                             + numeroConj(t.value(ColTotalPericia::Sinergia), 0)
                             + Uteis::AbilityModifier(PersonagemRegras().atributos[2]);
    }
    p.rolaCD = Campanha().vCD == 1;
    // After a campaign DC roll this is the rolled total, because RetomaMagia overwrites
    // m_aberta.cd before casting again.
    p.cd = m_aberta.cd;
    return p;
}

// Runs the cast from step parte: 0 for a click or a returned roll, a later step when a question
// was answered. Each exit passes through fimConjuracao, which re-enables the button and settles
// the other windows.
void TFrmMagias::Conjurar(int parte)
{
    if (CmbClasse->currentIndex() < 0) {
        fimConjuracao();
        return;
    }
    Uteis::Trace(QStringLiteral("TFrmMagias.BtnConJurarClick"));
    const QList<QTableWidgetItem *> sel = GridMAG->selectedItems();
    // The selection wins over the current row, which is used only when nothing is selected.
    const int linha = sel.isEmpty() ? GridMAG->currentRow() : sel.first()->row();
    // Row 0 is refused along with -1, and so is a row without an opened spell, since the request
    // depends on m_aberta.
    if (linha < 1 || linha >= GridMAG->rowCount() || !m_aberta.registro) {
        fimConjuracao();
        return;
    }
    // A personal list can mix classes, so the slot rows are first recounted for the class in this
    // row's column 6. pedidoConjuracao reads those rows just below and would otherwise use another
    // class's slots.
    if (Magias::ListasPessoais().contains(CmbClasse->currentText()))
        MC_MD(PaginaPersonagem::Celula(GridMAG, linha, 6));
    // Disabled before the cast begins, so a second click cannot start another one while this one
    // is running.
    BtnConJurar->setEnabled(false);
    TPortasPagina io(*this);
    const Magias::TResultadoConjuracao r = Magias::Conjura(pedidoConjuracao(linha), estadoConjuracao, parte, io);
    alvosSelecionados = r.alvos;
    if (r.refrescaEfeitos)
        refrescaFicha = true;
    // What the cast left: the uses of the spell-like abilities, the prepared count.
    TEstadoPersonagem &e = EstadoPersonagem();
    // Result entry 0 belongs to row 1 of the state, for the row 0 skipped when the request was
    // built. Both bounds are checked, so a shorter table is not overrun.
    for (int i = 0; i < r.similares.size() && i + 1 < e.habilidadesMagicas.size(); ++i)
        e.habilidadesMagicas[i + 1][ColHabMagica::Restantes] = QString::number(r.similares[i].restantes);
    // Only a completed or failed cast updates the counters and closes the spell. Any other outcome
    // leaves the row and the open spell in place, so that a later step can resume from them.
    if (r.saida == Magias::TSaidaConjuracao::Concluida || r.saida == Magias::TSaidaConjuracao::Falhou) {
        for (int c = 0; c < 10; ++c) {
            auto *it = new QTableWidgetItem(QString::number(r.conjuradas[c]));
            it->setTextAlignment(Qt::AlignCenter);
            Grid->setItem(2, c, it);
        }
        conjuradas = r.conjuradas;
        {
            // Signals are held back so that nothing listening to EdtPrep takes this for an edit by
            // the user.
            const QSignalBlocker b(EdtPrep);
            EdtPrep->setText(r.edtPrep);
        }
        GridMAG->setItem(linha, 2, new QTableWidgetItem(r.edtPrep));
        // A weapon spell's panel outlives its cast: its button makes the weapon an attack.
        const bool arma = !PArma->isHidden();
        mostraSpell(false);
        // The panel's state was read before the spell view closed and is put back here, because
        // closing the view may change it.
        PArma->setVisible(arma);
    }
    fimConjuracao();
}

// Restarts from step 0 and relies on estadoConjuracao to tell Conjura that the roll is done. The
// DC must be stored before Conjurar, which copies it into the request. The flag is simply true, as
// a DC roll has no failed outcome.
void TFrmMagias::RetomaMagia(int cd)
{
    // The campaign's DC roll came back: the spell's DC is the roll's total.
    m_aberta.cd = cd;
    estadoConjuracao.resultadoTeste = true;
    Conjurar(0);
}

// Uses the same flag as RetomaMagia, but here it carries pass or fail. Conjura finds the outcome
// in the shared state, so it must be set before the restart.
void TFrmMagias::RetomaConcentracao(bool passou)
{
    estadoConjuracao.resultadoTeste = passou;
    Conjurar(0);
}

void TFrmMagias::fimConjuracao()
{
    BtnConJurar->setEnabled(true);
    // With the dice form open, it is brought forward and the board's marks are left alone.
    // Otherwise the marks are cleared, but only if the cast had targets.
    if (Ligacoes().RolagensVisivel && Ligacoes().RolagensVisivel()) {
        if (Ligacoes().MostraRolagens)
            Ligacoes().MostraRolagens();
    } else if (!alvosSelecionados.isEmpty() && Ligacoes().DesmarcaVTT) {
        Ligacoes().DesmarcaVTT();
    }
    // A page called from FrmLocais closes itself at this point; for other callers it stays open.
    if (Magias::ChamadoPor(Sessao().CallingFormName, QStringLiteral("FrmLocais")))
        close();
    Uteis::Trace(QStringLiteral("TFrmMagias.BtnConJurarClick_End"));
}

// Replaces the open spell's whole metamagic list, so an empty text clears it. Entries that are not
// positive numbers are dropped: "12, x,,40" leaves 12 and 40.
void TFrmMagias::GravaMetaPreparada(const QString &lista)
{
    QList<qint64> ids;
    for (const QString &t : lista.split(u',', Qt::SkipEmptyParts))
        if (const qint64 id = t.trimmed().toLongLong(); id > 0)
            ids << id;
    m_aberta.metaMagia = ids;
}

void TFrmMagias::ZeraContadores()
{
    conjuradas = {};
    // Only cells that already show something become "0"; blank ones stay blank, and
    // pedidoConjuracao reads both as 0. Changing the existing item's text also keeps its
    // alignment.
    for (int c = 0; c < 10; ++c)
        if (Grid->item(2, c) && !Grid->item(2, c)->text().isEmpty())
            Grid->item(2, c)->setText(QStringLiteral("0"));
}

// The linked name wins unless it is empty, then the open character's name is used. The request and
// the cast's log lines both take the name from here, so they agree on who is casting.
QString TFrmMagias::NomeConjurador() const
{
    if (Ligacoes().NomeConjurador) {
        const QString n = Ligacoes().NomeConjurador();
        if (!n.isEmpty())
            return n;
    }
    return EstadoPersonagem().PerNome;
}
