/*
 * Loads a character's items page by page and works out what hangs on them: the item grid, the
 * balance, the weight carried, the load category, the held-items table and the weapons that become
 * attacks. MontaItem resets the state and starts a load; each Tick reads one page through pagina,
 * which hands the rows to registro, and termina closes the load through final, or finalModo1 in
 * mode 1. Results go to the sheet, the shared character state and CargaAtual. Pages follow by
 * themselves only if Timer was called before MontaItem; otherwise the caller must call Tick.
 */
#include "MontaItens.h"

#include "Conexao.h"
#include "Consulta.h"
#include "Dice.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "Listas.h"
#include "Numeros.h"
#include "Quebra.h"
#include "RecordText.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <cmath>

namespace {

const QString kPersona = QStringLiteral("Persona");

QString ficha(const QString &secao, const QString &chave)
{
    return Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), secao, chave);
}
void gravaFicha(const QString &secao, const QString &chave, const QString &valor)
{
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), secao, chave, valor);
}
QString config(const QString &chave)
{
    return Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("L"), QStringLiteral("Config"), chave);
}
// Breakage needs the ItensQuebram option to read "True", in any letter case, and a character not
// marked naoJogador. A missing or different value turns it off.
bool itensQuebram()
{
    return config(QStringLiteral("ItensQuebram")).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 &&
           !EstadoPersonagem().naoJogador;
}

// Plain fixed notation with a decimal comma and no thousands separator: 1234.5 becomes "1234,50"
// here and "1234,500" in tresCasas.
QString duasCasas(double v) { return QString::number(v, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')); }
QString tresCasas(double v) { return QString::number(v, 'f', 3).replace(QLatin1Char('.'), QLatin1Char(',')); }

// A name in SQL quotes, its quotes doubled.
QString aspas(const QString &t) { return QLatin1Char('\'') + QString(t).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); }

// The keys of the sheet's Espaco section that recursosIniciais blanks when it resets the slots.
// marcadores reads TorsoSobre and Escudo from the same section by literal name, so a key renamed
// here must be renamed there too.
const QStringList &chavesEspaco()
{
    static const QStringList k = {QStringLiteral("Cabeça"),  QStringLiteral("Olhos"),      QStringLiteral("Pescoço"),
                                  QStringLiteral("Ombros"),  QStringLiteral("TorsoSobre"), QStringLiteral("Torso"),
                                  QStringLiteral("Cintura"), QStringLiteral("Braço"),      QStringLiteral("Escudo"),
                                  QStringLiteral("Mãos"),    QStringLiteral("Dedo1"),      QStringLiteral("Dedo2"),
                                  QStringLiteral("Pés")};
    return k;
}

// "min|max" as two numbers; defaults where a side is unreadable.
void faixa(const QString &tag, double &min, double &max)
{
    const QStringList p = tag.split(QLatin1Char('|'));
    // Without a "|" both numbers stay as the caller set them, so the caller's starting values are
    // the real defaults: with 0 and 500, an empty tag keeps 0 to 500 and "50|150" gives 50 to 150.
    if (p.size() < 2)
        return;
    min = CargaItens::Numero(p[0], min);
    max = CargaItens::Numero(p[1], max);
}

// The live source: rows and names come from the database helpers, the starting resources from a
// server call. TMontaItens reaches these only through IFonteItens, so another source can stand in
// for it.
class TFontePadrao : public IFonteItens {
public:
    QString Linhas(const QString &campos, const QString &condicao, const QString &limite) override
    {
        return Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("itens"), campos, condicao, limite);
    }
    QString NomePersonagem(const QString &id) override
    {
        return Uteis::LookupName(QStringLiteral("campanha"), QStringLiteral("personagem"), QStringLiteral("NOME"), id);
    }
    QString InicialClasse(const QString &idClasse) override
    {
        return Uteis::LookupName(QStringLiteral("dados"), QStringLiteral("classe"), QStringLiteral("INICIAL"), idClasse);
    }
    QJsonValue CriarRecursosIniciais(const QString &idPer, const QString &linhasJson) override
    {
        return Uteis::ServerCall(QStringLiteral("CriarRecursosIniciais"), {idPer, linhasJson});
    }
    void GravaColuna(const QString &id, const QString &coluna, const QString &valor) override
    {
        Quebra::GravacaoPadrao()(id, coluna, valor);
    }
    bool GravaFicha() override { return Uteis::GravaFicha(Sessao().vID_PER); }
    // A range whose ends are equal asks for a die of 0 sides; it yields 0, so "40|40" gives
    // exactly 40.
    int RollDie(int n) override { return n <= 0 ? 0 : Uteis::RollDie(n); }
};

}

// pagina and espacos may be null, and each use of them is tested first. A null catalogo falls back
// to the default catalogue.
TMontaItens::TMontaItens(IFonteItens &fonte, IPaginaItens *pagina, IEspacosItens *espacos,
                         const ICatalogoItens *catalogo)
    : m_fonte(fonte)
    , m_pagina(pagina)
    , m_espacos(espacos)
    , m_catalogo(catalogo ? *catalogo : CatalogoItens::Padrao())
{
    // Row 0 of the grid is the titles from here on, so a size of 1 means no items and loops over
    // the items start at 1.
    m_grade << CargaItens::Titulos();
}

// The timer's callback captures this object, so the timer has to go with it or a pending tick
// would reach a destroyed object.
TMontaItens::~TMontaItens() { delete m_timer; }

// Creates the timer on first use but does not start it. MontaItem starts it only if it exists
// already, so a caller that wants the load to run from the event loop calls this first.
QTimer *TMontaItens::Timer()
{
    if (!m_timer) {
        m_timer = new QTimer;
        m_timer->setSingleShot(true);
        // Pages follow one another at once; the tick only lets the window repaint.
        m_timer->setInterval(0);
        QObject::connect(m_timer, &QTimer::timeout, [this] { Tick(); });
    }
    return m_timer;
}

// Only prepares a load and returns; rows arrive with later ticks. Mode 0 rebuilds everything
// including the equipment slots, mode 2 does the same but leaves the slots alone, and mode 1 skips
// the grid and fills just the held-items table and the weapon list. Any other tipo counts as 0.
void TMontaItens::MontaItem(int tipo)
{
    Sessao().vMontando = true;
    m_modo = tipo == 1 || tipo == 2 ? tipo : 0;
    if (m_modo == 0 && m_espacos)
        m_espacos->Limpa();
    // The cursor is the highest ID read so far, kept as text because it goes straight into the
    // query.
    m_cursor = QStringLiteral("0");
    m_armas.clear();
    m_possuidos.clear();
    if (m_modo == 1) {
        // Mode 1 fills this shared table row by row, so it must start empty. The other modes
        // collect in m_possuidos and replace the table only in final, so a load whose reading
        // fails leaves the previous table in place.
        EstadoPersonagem().itens.clear();
    } else {
        m_tiposArma.clear();
        m_nomesArma.clear();
        // After a failed load m_grade may hold only part of the rows. It is not copied then, and
        // m_exibida stays as it was before.
        if (!m_gradeFalhou)
            m_exibida = m_grade;
        m_grade = {CargaItens::Titulos()};
        if (m_pagina)
            m_pagina->Aguarde(true);
    }
    m_comprasVendas = 0;
    m_resultado = TResultadoCarga{};
    m_falhou = false;
    m_leituras = 0;
    m_andamento = true;
    if (m_timer)
        m_timer->start();
}

// Runs one page and rearms the timer only if the load is still going. The timer is stopped first
// because Tick can also be called by hand while a shot is pending.
void TMontaItens::Tick()
{
    if (!m_andamento)
        return;
    if (m_timer)
        m_timer->stop();
    pagina();
    if (m_andamento && m_timer)
        m_timer->start();
}

// Reads one page by key rather than by offset: the rows with an ID above the cursor, in ID order.
// The order is essential, since the cursor jumps to the last row handled and any lower ID not yet
// read would be skipped for good.
void TMontaItens::pagina()
{
    Uteis::Trace(QStringLiteral("TFrmItens.TMontaItemTimer (") + m_cursor + QLatin1Char(')'));
    // Mode 1 leaves out the value, sum and weight columns: it computes neither balance nor load,
    // and finalModo1 takes the weights from the sheet.
    const QString campos = m_modo == 1
        ? QStringLiteral("ID,ID_ITEM,ITEM,ATUAL,CARGAS,NOTA,CUSTOM,CONSUMO,QUEBRAR,ORIGEM")
        : QStringLiteral("ID,ID_ITEM,ITEM,QTDE,ORIGEM,CARGA,PERCENTUAL,VALOR,FLUTUA,SOMA,ATUAL,CARGAS,NOTA,"
                         "ID_PER_TRANS,ID_PER_REC,CUSTOM,CONSUMO,QUEBRAR");
    const qint64 idPer = Uteis::TextToInt(Sessao().vID_PER);
    QString texto;
    try {
        // With cursor 120 and character 7 the condition reads "ID > 120 and ID_PER = 07 order by
        // ID"; the leading zero does not change the number.
        texto = m_fonte.Linhas(campos, QStringLiteral("ID > ") + m_cursor + QStringLiteral(" and ID_PER = 0") +
                                           QString::number(idPer) + QStringLiteral(" order by ID"),
                               QString::number(MontaItens::LinhasPorLeitura));
    } catch (const std::exception &) {
        // A failed read ends the whole load as failed, unlike a failure in a single row below.
        termina(false);
        return;
    }
    ++m_leituras;
    Uteis::RecordReader r(texto);
    int lidas = 0;
    bool interrompida = false;
    while (r.next()) {
        ++lidas;
        const TLinhaItem l = TLinhaItem::DeRegistro(r.row());
        // The cursor moves before the row is handled, so a row that is skipped or throws is not
        // read again by the next page.
        if (!l.Id().isEmpty())
            m_cursor = l.Id();
        if (l[ColItem::ID_ITEM].isEmpty())
            continue;
        try {
            registro(l);
        } catch (const std::exception &) {
            // The rest of this page is not shown; the next page starts after this row.
            interrompida = true;
            // Leaving the loop here keeps the load open even if the page was short. If row 3 of 5
            // throws, the next read starts after row 3 and brings rows 4 and 5.
            break;
        }
    }
    // A page shorter than asked for was the last: no read comes back empty to say so.
    if (!interrompida && lidas < MontaItens::LinhasPorLeitura)
        termina(true);
}

// Text naming the other character of a money transfer, or empty when the row is not a transfer or
// names nobody; registro then keeps the row's own text. The name is looked up only after both
// tests pass.
QString TMontaItens::transferencia(const TLinhaItem &l) const
{
    const QString prefixo = MontaItens::TextoTransferencia(l[ColItem::ID_ITEM]);
    if (prefixo.isEmpty())
        return {};
    // The receiver's rows name the giver in ID_PER_REC, the giver's the receiver in ID_PER_TRANS.
    const int tipo = l[ColItem::ID_ITEM].toInt();
    const bool recebe = tipo == TipoDinheiro::RecebidoDe || tipo == TipoDinheiro::GanhoDe ||
                        tipo == TipoDinheiro::EmprestadoDe;
    const QString outro = l[recebe ? ColItem::ID_PER_REC : ColItem::ID_PER_TRANS];
    if (outro.trimmed().isEmpty() || Uteis::TextToInt(outro) == 0)
        return {};
    return prefixo + m_fonte.NomePersonagem(outro);
}

// Handles one row in a fixed order: balance, held-items table, filter, grid line, breakage, weapon
// list, slot offer. What stands before the filter covers rows that are not displayed; what stands
// after it covers displayed rows only.
void TMontaItens::registro(const TLinhaItem &l)
{
    const QString origem = l[ColItem::ORIGEM];
    const bool ativo = l.Atual() > 0;
    // Every row counts in the balance the coins weigh, whatever the filter shows.
    if (l[ColItem::SOMA] == QLatin1String("E"))
        m_resultado.saldo += l.Valor();
    else if (l[ColItem::SOMA] == QLatin1String("S"))
        m_resultado.saldo -= l.Valor();

    // Held means a current quantity above zero and an origin other than lost. Mode 1 applies this
    // test whatever filter the page has set.
    const bool possuido = ativo && origem != Origem::Perdido;
    bool mostra = true;
    if (m_modo == 1 || filtro == FiltroItens::Atuais)
        mostra = possuido;
    else if (filtro == FiltroItens::Dinheiro)
        mostra = origem == Origem::Dinheiro;
    // A full load reads every row whatever the filter: the held-items table the attacks
    // read is rebuilt from it, so a weapon bought now is held now.
    if (m_modo != 1 && possuido)
        possuida(l, m_catalogo.Item(l[ColItem::ID_ITEM], QStringLiteral("CLASSIFICACAO")), m_possuidos);
    if (!mostra) {
        // In the money view the rows left out are netted into one figure, which final turns into a
        // single summary line.
        if (filtro == FiltroItens::Dinheiro && m_modo != 1) {
            if (l[ColItem::SOMA] == QLatin1String("E"))
                m_comprasVendas += l.Valor();
            else if (l[ColItem::SOMA] == QLatin1String("S"))
                m_comprasVendas -= l.Valor();
        }
        return;
    }
    const QString idItem = l[ColItem::ID_ITEM];
    const QString classe = m_catalogo.Item(idItem, QStringLiteral("CLASSIFICACAO"));
    if (m_modo == 1)
        possuida(l, classe, EstadoPersonagem().itens);
    if (m_modo != 1) {
        QStringList g = CargaItens::LinhaVazia();
        g[ColGrade::Id] = l.Id();
        g[ColGrade::IdItem] = idItem;
        g[ColGrade::Item] = l[ColItem::ITEM];
        g[ColGrade::Qtd] = l[ColItem::QTDE];
        g[ColGrade::Atual] = l[ColItem::ATUAL];
        g[ColGrade::Cargas] = l[ColItem::CARGAS];
        // An unidentified item keeps an empty value cell, so the grid does not give its price
        // away.
        if (origem != Origem::NaoIdentificado && origem != Origem::NaoIdentificadoInutil)
            g[ColGrade::Valor] = Uteis::FormatDecimal(l[ColItem::VALOR], QStringLiteral("V"), 0);
        g[ColGrade::Percentual] = l[ColItem::PERCENTUAL];
        g[ColGrade::Origem] = origem;
        g[ColGrade::Carga] = l[ColItem::CARGA];
        g[ColGrade::Flutua] = l[ColItem::FLUTUA];
        g[ColGrade::Soma] = l[ColItem::SOMA];
        g[ColGrade::Nota] = l[ColItem::NOTA];
        g[ColGrade::Custom] = l.Custom();
        g[ColGrade::Consumo] = l[ColItem::CONSUMO];
        g[ColGrade::Classificacao] = classe;
        const QString t = transferencia(l);
        // A money row shows the transfer in its note and keeps its name; any other row has its
        // name replaced by the transfer text.
        if (!t.isEmpty())
            g[origem == Origem::Dinheiro ? ColGrade::Nota : ColGrade::Item] = t;
        m_grade << g;
    }
    const TQuebraEntrada q{l.Id(), idItem, l.Custom(), classe};
    const auto grava = [this](const QString &id, const QString &c, const QString &v) { m_fonte.GravaColuna(id, c, v); };
    // Set once armour or a shield has gone through its own breakage call, so the general call at
    // the end does not apply breakage to the same row twice.
    bool quebraFeita = false;
    if (ativo && itensQuebram()) {
        if (classe.contains(QLatin1String("Armadura"))) {
            Quebra::Aplica(q, Quebra::Armadura, m_catalogo, grava);
            quebraFeita = true;
        } else if (classe == QLatin1String("Escudo")) {
            Quebra::Aplica(q, Quebra::Escudo, m_catalogo, grava);
            quebraFeita = true;
        }
    }
    // A filled BASE in the catalogue is what makes an item a weapon. An unidentified one still
    // counts, one found useless does not. m_armas is later handed to AcrescentaArmas, which gives
    // each weapon not yet listed an attack row.
    if (!m_catalogo.Item(idItem, QStringLiteral("BASE")).trimmed().isEmpty() && Uteis::TextToInt(l[ColItem::ATUAL]) > 0 &&
        origem != Origem::NaoIdentificadoInutil) {
        m_tiposArma = Uteis::ListInsertSorted(m_catalogo.Item(idItem, QStringLiteral("SIMILAR")), m_tiposArma);
        m_nomesArma = Uteis::ListInsertSorted(l[ColItem::ITEM], m_nomesArma);
        m_armas << ListaAtaques::TArmaPossuida{idItem, l[ColItem::ITEM], m_catalogo.Item(idItem, QStringLiteral("CATEGORIA")),
                                               m_catalogo.Item(idItem, QStringLiteral("BASE"))};
    }
    // Slots are offered items only in mode 0, the mode in which MontaItem has just cleared them;
    // in mode 2 offers would pile up on the existing ones.
    if (m_modo == 0 && ativo && origem != Origem::NaoIdentificadoInutil && m_espacos)
        m_espacos->Oferece(idItem, l[ColItem::ITEM]);
    // An empty QUEBRAR on the row means no breakage has been recorded yet, so a row that already
    // has a value is left as it is.
    if (!quebraFeita && ativo && l[ColItem::QUEBRAR].isEmpty() &&
        !m_catalogo.Item(idItem, QStringLiteral("QUEBRA")).trimmed().isEmpty())
        Quebra::Aplica(q, QString(), m_catalogo, grava);
}

// One row of the held-items table (sixteen columns) and its id among the items held.
void TMontaItens::possuida(const TLinhaItem &l, const QString &classe, QVector<QStringList> &itens)
{
    // Readers go by column position, so the columns not filled here (3, 6 to 11 and 14) must still
    // exist as empty text. recursosIniciais builds the same layout by hand; a change here belongs
    // there too.
    const QString idItem = l[ColItem::ID_ITEM];
    QStringList h;
    for (int i = 0; i < 16; ++i)
        h << QString();
    h[0] = l.Id();
    h[1] = idItem;
    h[2] = l[ColItem::ITEM];
    h[4] = l[ColItem::ATUAL];
    h[5] = l[ColItem::CARGAS];
    h[12] = l[ColItem::NOTA];
    h[13] = l.Custom();
    h[15] = classe;
    itens << h;
    // Money rows enter the table but not the id list, which is for real items. The list is only
    // added to here, not rebuilt.
    if (l[ColItem::ORIGEM] != Origem::Dinheiro && CargaItens::Possui(l[ColItem::ATUAL]))
        EstadoPersonagem().PerAllItm = Uteis::ListInsertSorted(idItem, EstadoPersonagem().PerAllItm);
}

// The single exit of a load. On failure it lowers the flags and the wait state without touching
// the sheet; on success it hands over to the final step of the mode.
void TMontaItens::termina(bool ok)
{
    if (!ok) {
        // Nothing computed from part of the rows is shown or saved.
        m_falhou = true;
        m_andamento = false;
        // In mode 1 the assembly owns the flag and ends it.
        if (m_modo != 1) {
            // Tells the next MontaItem not to keep this grid as the displayed one.
            m_gradeFalhou = true;
            Sessao().vMontando = false;
            if (m_pagina)
                m_pagina->Aguarde(false);
        }
        if (m_modo == 1 && fimMontagem)
            fimMontagem(false);
        return;
    }
    if (m_modo == 1)
        finalModo1();
    else
        final();
}

// Mode 1 does not weigh anything: it takes back the PerCarga and PerFlutua that carga wrote to the
// sheet in an earlier full load, 0 when they are unreadable.
void TMontaItens::finalModo1()
{
    m_resultado.carregado = CargaItens::Numero(ficha(kPersona, QStringLiteral("PerCarga")), 0);
    m_resultado.flutuante = CargaItens::Numero(ficha(kPersona, QStringLiteral("PerFlutua")), 0);
    EstadoPersonagem().pesoCarregado = m_resultado.carregado;
    CargaAtual() = m_resultado;
    // The weapons carried are attacks the recalculation that follows computes.
    ListaAtaques::AcrescentaArmas(m_armas);
    if (m_pagina)
        m_pagina->Total(ficha(kPersona, QStringLiteral("POTotal")));
    // Lowered before the callback, so that a load started from inside it is not marked as finished
    // on return.
    m_andamento = false;
    if (fimMontagem)
        fimMontagem(true);
}

// The order matters: starting resources add rows and balance that carga weighs, categoria needs
// the weight from carga, and marcadores sends the page the labels the earlier steps filled in.
void TMontaItens::final()
{
    // Cleared before recursosIniciais runs, because a failure there goes through termina and has
    // to be able to set it again.
    m_gradeFalhou = false;
    if (m_comprasVendas != 0) {
        QStringList g = CargaItens::LinhaVazia();
        g[ColGrade::Item] = QStringLiteral("Compras e Vendas de Equipamentos");
        g[ColGrade::Valor] = duasCasas(m_comprasVendas);
        g[ColGrade::Soma] = QStringLiteral("S");
        m_grade << g;
    }
    const Tabela &niveis = EstadoPersonagem().niveis;
    // Only an unfiltered load can tell that the character owns nothing; an empty filtered grid
    // proves nothing. A class at the first level is also required, since the starting amounts come
    // from the class.
    if (filtro == FiltroItens::Todos && m_grade.size() == 1 && niveis.size() > 1 &&
        !niveis[1].value(ColNivel::IdClasse).trimmed().isEmpty()) {
        recursosIniciais();
        // termina has already closed the load by now; going on would save figures from an
        // incomplete state.
        if (m_falhou)
            return;
    }
    if (filtro != FiltroItens::Dinheiro) {
        carga();
    } else {
        // The money view weighs nothing: the load stays as the last full one left it.
        const TResultadoCarga &antes = CargaAtual();
        m_resultado.carregado = antes.carregado;
        m_resultado.flutuante = antes.flutuante;
        m_resultado.negado = antes.negado;
        m_resultado.somaFlutuacao = antes.somaFlutuacao;
        m_resultado.registroTamanho = antes.registroTamanho;
    }
    // The money total is summed from the grid, so it is right only when every row is in it. Other
    // filters leave the stored ValorPO alone.
    if (filtro == FiltroItens::Todos)
        saldo();
    if (m_modo == 0 && m_espacos)
        m_espacos->AplicaEscolhas();
    categoria();
    marcadores();
    CargaAtual() = m_resultado;
    EstadoPersonagem().itens = m_possuidos;
    // A weapon bought, found or handed over is an attack from now on.
    const bool novas = ListaAtaques::AcrescentaArmas(m_armas) > 0;
    // Saves what carga, saldo, marcadores and AcrescentaArmas wrote to the sheet, so it has to
    // come after all of them.
    m_fonte.GravaFicha();
    Uteis::Trace(QStringLiteral("TFrmItens.TMontaItemTimer (") + m_cursor + QLatin1Char(')'));
    if (m_pagina)
        m_pagina->Aguarde(false);
    m_andamento = false;
    Sessao().vMontando = false;
    // Called last, with both flags down, so the callback may start another load; Tick then finds
    // m_andamento raised again and carries on with it.
    if (novas && armasNovas)
        armasNovas();
}

// Gives a character without items its starting money and, with method 1, a class package. All rows
// are created in one server call and then added to the grid, the held items and the balance
// locally, without a second read. If the master holds the items, nothing is created and only slots
// and attacks are reset.
void TMontaItens::recursosIniciais()
{
    const qint64 idPer = Uteis::TextToInt(Sessao().vID_PER);
    const QString per = QString::number(idPer);
    bool mestreGuarda = false;
    try {
        // Rows with owner 0 and this character in ID_PER_MST are items the master is holding; one
        // is enough to know.
        mestreGuarda = Uteis::RecordCount(m_fonte.Linhas(QStringLiteral("ID"), QStringLiteral("ID_PER = 0 and ID_PER_MST = 0") + per,
                                                         QStringLiteral("1"))) > 0;
    } catch (const std::exception &) {
        m_falhou = true;
    }
    // Blanks every slot and deletes the stored attacks except unarmed ones. The two sections
    // number differently: attack 7 is ATQ_07 in Ataques but Ataque7 in Imprimir.
    const auto reinicia = [] {
        for (const QString &k : chavesEspaco())
            gravaFicha(QStringLiteral("Espaco"), k, QString());
        for (int n = 1; n <= 20; ++n) {
            const QString atq = QStringLiteral("ATQ_%1").arg(n, 2, 10, QLatin1Char('0'));
            const QString v = ficha(QStringLiteral("Ataques"), atq);
            if (!v.isEmpty() && !v.contains(QLatin1String("Ataque Desarmado"))) {
                Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("D"), QStringLiteral("Ataques"), atq);
                gravaFicha(QStringLiteral("Imprimir"), QStringLiteral("Ataque") + QString::number(n), QString());
            }
        }
    };
    if (m_falhou) {
        termina(false);
        return;
    }
    if (mestreGuarda) {
        reinicia();
        return;
    }
    const double fixo = CargaItens::Numero(config(QStringLiteral("ValRecurso")), 0);
    const int metodo = Uteis::TextToInt(config(QStringLiteral("TpRecurso")));
    const QString inicial = m_fonte.InicialClasse(EstadoPersonagem().niveis[1].value(ColNivel::IdClasse));
    // The fixed amount stands unless the method is 1, 2 or 3, each of which replaces it.
    double valor = fixo;
    struct Pacote {
        LinhaItem::TItemCatalogo item;
        QString qtde;
    };
    QVector<Pacote> pacote;
    if (metodo == 1) {
        // Range used when the class has no readable POK tag. With "50|150" the amount is 50 plus a
        // roll on a 100-sided die.
        double min = 0, max = 500;
        faixa(Uteis::GetTag(inicial, QStringLiteral("POK")), min, max);
        valor = min + m_fonte.RollDie(static_cast<int>(max - min));
        // Entries are an id with an optional quantity in brackets: "12[3],45" gives three of item
        // 12 and one of item 45. An entry with no digits before the bracket is skipped.
        for (const QString &e : Uteis::GetTag(inicial, QStringLiteral("ITM")).split(QLatin1Char(','))) {
            QString id;
            for (QChar ch : e.section(QLatin1Char('['), 0, 0))
                if (ch.isDigit())
                    id += ch;
            if (id.isEmpty())
                continue;
            QString qtde = e.contains(QLatin1Char('[')) ? e.section(QLatin1Char('['), 1).section(QLatin1Char(']'), 0, 0).trimmed()
                                                        : QString();
            if (qtde.isEmpty())
                qtde = QStringLiteral("1");
            LinhaItem::TItemCatalogo it;
            it.id = id.toLongLong();
            const auto cat = [&](const char *c) { return m_catalogo.Item(id, QString::fromLatin1(c)); };
            it.nome = cat("ITEM");
            it.valor = cat("VALOR");
            it.beneficios = cat("BENEFICIOS");
            it.consumo = cat("CONSUMO");
            it.classificacao = cat("CLASSIFICACAO");
            it.cargas = cat("CARGAS");
            pacote << Pacote{it, qtde};
            // The package price is added to the money because each item is then booked as a
            // purchase. With 100 rolled and two items at 15, the money row is 130 and the
            // purchases take 30 back, leaving 100.
            valor += CargaItens::Numero(it.valor, 0) * CargaItens::Numero(qtde, 1);
        }
    } else if (metodo == 2) {
        double min = 0, max = 500;
        faixa(Uteis::GetTag(inicial, QStringLiteral("PO")), min, max);
        valor = min + m_fonte.RollDie(static_cast<int>(max - min));
    } else if (metodo == 3) {
        // The catalogue holds "min|max": their mean.
        const QString po = Uteis::GetTag(inicial, QStringLiteral("PO"));
        if (po.contains(QLatin1Char('|'))) {
            double min = 0, max = 0;
            faixa(po, min, max);
            // "100|200" gives 150, with no roll; a tag holding a single number is used as it is.
            valor = (min + max) / 2;
        } else {
            valor = CargaItens::Numero(po, 0);
        }
    }

    const qint64 idCmp = Uteis::TextToInt(Sessao().vID_CMP);
    // The money row comes first and the package items follow in order. The ids returned are
    // matched by position: ids[0] is the money and ids[i + 1] is package item i.
    QVector<TLinhaItem> linhas{LinhaItem::RecursosIniciais(idPer, idCmp, valor)};
    for (const Pacote &p : pacote)
        linhas << LinhaItem::ItemPacote(idPer, idCmp, p.item, p.qtde);
    QJsonArray lista;
    for (const TLinhaItem &l : linhas) {
        QJsonObject o;
        const QStringList c = l.Colunas(), v = l.Valores();
        // Owner and campaign are left out of the row objects; the character goes as a separate
        // argument of the call.
        for (int i = 0; i < c.size(); ++i)
            if (c[i] != QLatin1String("ID_PER") && c[i] != QLatin1String("ID_CMP"))
                o.insert(c[i], v[i]);
        lista << o;
    }
    QJsonArray ids;
    try {
        ids = m_fonte.CriarRecursosIniciais(per, QString::fromUtf8(QJsonDocument(lista).toJson(QJsonDocument::Compact)))
                  .toArray();
    } catch (const EServidor &e) {
        // The master holds the character's items, which a player cannot see from here.
        if (e.status() == 423) {
            reinicia();
            return;
        }
        termina(false);
        return;
    } catch (const std::exception &) {
        termina(false);
        return;
    }
    // The code below indexes ids by row, so a reply of another length, including one that is not
    // an array and converts to an empty one, ends the load as failed.
    if (ids.size() != linhas.size()) {
        termina(false);
        return;
    }
    QStringList g = CargaItens::LinhaVazia();
    g[ColGrade::Id] = QString::number(ids[0].toInteger());
    g[ColGrade::IdItem] = QStringLiteral("1");
    g[ColGrade::Item] = linhas[0][ColItem::ITEM];
    g[ColGrade::Valor] = duasCasas(valor);
    g[ColGrade::Origem] = Origem::Dinheiro;
    g[ColGrade::Carga] = QStringLiteral("S");
    g[ColGrade::Flutua] = QStringLiteral("N");
    g[ColGrade::Soma] = QStringLiteral("E");
    m_grade << g;
    m_resultado.saldo += valor;
    for (int i = 0; i < pacote.size(); ++i) {
        const Pacote &p = pacote[i];
        const double preco = CargaItens::Numero(p.item.valor, 0) * CargaItens::Numero(p.qtde, 1);
        QStringList r = CargaItens::LinhaVazia();
        r[ColGrade::Id] = QString::number(ids[i + 1].toInteger());
        r[ColGrade::IdItem] = QString::number(p.item.id);
        r[ColGrade::Item] = Uteis::StripBreaks(p.item.nome);
        r[ColGrade::Qtd] = p.qtde;
        r[ColGrade::Atual] = p.qtde;
        r[ColGrade::Cargas] = p.item.cargas;
        r[ColGrade::Valor] = duasCasas(preco);
        r[ColGrade::Percentual] = QStringLiteral("100");
        r[ColGrade::Origem] = Origem::Compra;
        r[ColGrade::Carga] = QStringLiteral("S");
        r[ColGrade::Flutua] = QStringLiteral("N");
        r[ColGrade::Soma] = QStringLiteral("S");
        r[ColGrade::Custom] = p.item.beneficios;
        r[ColGrade::Consumo] = p.item.consumo;
        r[ColGrade::Classificacao] = p.item.classificacao;
        m_grade << r;
        // Same sixteen-column layout as in possuida, for items that did not pass through registro.
        QStringList h(16);
        h[0] = r[ColGrade::Id];
        h[1] = r[ColGrade::IdItem];
        h[2] = r[ColGrade::Item];
        h[4] = r[ColGrade::Atual];
        h[5] = r[ColGrade::Cargas];
        h[13] = r[ColGrade::Custom];
        h[15] = r[ColGrade::Classificacao];
        m_possuidos << h;
        EstadoPersonagem().PerAllItm = Uteis::ListInsertSorted(h[1], EstadoPersonagem().PerAllItm);
        m_resultado.saldo -= preco;
        if (m_modo == 0 && m_espacos && !m_catalogo.Item(r[ColGrade::IdItem], QStringLiteral("ESPACO")).trimmed().isEmpty())
            m_espacos->Equipa(r[ColGrade::IdItem], r[ColGrade::Item]);
    }
}

// Weighs the grid rows and writes the totals to the sheet. A row with Carga "S" is carried and any
// other is negated. Two carried rows, 10 with Flutua "N" and 4 with "S", give carregado 14,
// flutuante 4 and somaFlutuacao -6.
void TMontaItens::carga()
{
    TResultadoCarga &r = m_resultado;
    r.carregado = r.flutuante = r.negado = r.somaFlutuacao = 0;
    QString registro = EstadoPersonagem().registroTamanho;
    if (registro.isEmpty()) {
        // A sheet without a size is a medium one.
        const QString t = ficha(kPersona, QStringLiteral("Tamanho")).trimmed();
        bool ok = false;
        int n = t.toInt(&ok);
        // Sizes run from 0 to 9 and anything else falls back to 4. SizeRecord is asked for the
        // index plus one, so the default asks for "5".
        if (!ok || n < 0 || n > 9)
            n = 4;
        registro = Uteis::SizeRecord(QString::number(n + 1));
    }
    r.registroTamanho = registro;
    EstadoPersonagem().registroTamanho = registro;
    const double fator = CargaItens::Numero(Uteis::GetTag(registro, QStringLiteral("CARGA")), 1);
    for (int i = 1; i < m_grade.size(); ++i) {
        QStringList &g = m_grade[i];
        // Money rows and rows without an item id have no weight; their Peso cell stays empty.
        if (g[ColGrade::Origem] == Origem::Dinheiro || g[ColGrade::IdItem].isEmpty())
            continue;
        if (CargaItens::Possui(g[ColGrade::Atual]))
            EstadoPersonagem().PerAllItm = Uteis::ListInsertSorted(g[ColGrade::IdItem], EstadoPersonagem().PerAllItm);
        const double w = CargaItens::PesoLinha(g, m_catalogo, fator);
        g[ColGrade::Peso] = duasCasas(w);
        if (g[ColGrade::Carga] == QLatin1String("S")) {
            r.carregado += w;
            // Only "N" pulls the sum down. A blank Flutua adds to it but not to flutuante, which
            // takes "S" alone.
            r.somaFlutuacao += g[ColGrade::Flutua] == QLatin1String("N") ? -w : w;
            if (g[ColGrade::Flutua] == QLatin1String("S"))
                r.flutuante += w;
        } else {
            r.negado += w;
        }
    }
    // The coins weigh what the whole balance weighs, whatever rows the filter shows.
    if (ficha(kPersona, QStringLiteral("CargaPO")) == QLatin1String("True") && r.saldo > 0)
        r.carregado += Uteis::CoinWeight(r.saldo);
    // finalModo1 reads PerCarga and PerFlutua back, so the key names must match there.
    gravaFicha(kPersona, QStringLiteral("PerCarga"), Uteis::FormatDecimal(QStringLiteral("0"), QStringLiteral("Q"), r.carregado));
    gravaFicha(kPersona, QStringLiteral("vNegada"), Uteis::FormatDecimal(QStringLiteral("0"), QStringLiteral("Q"), r.negado));
    gravaFicha(kPersona, QStringLiteral("PerFlutua"), Uteis::FormatDecimal(QStringLiteral("0"), QStringLiteral("Q"), r.flutuante));
    EstadoPersonagem().pesoCarregado = r.carregado;
    m_rotulos.carga = tresCasas(r.carregado) + QStringLiteral(" (Negada: ") + tresCasas(r.negado) + QLatin1Char(')');
}

void TMontaItens::saldo()
{
    const QString texto = duasCasas(CargaItens::SaldoGrade(m_grade));
    m_rotulos.dinheiro = texto;
    gravaFicha(kPersona, QStringLiteral("ValorPO"), texto);
}

// Compares the weight carried with the limits for the first attribute, adjusted by the character's
// load multiplier. It must follow carga, or in the money view the copy of the previous result,
// since it reads both carregado and somaFlutuacao.
void TMontaItens::categoria()
{
    const TLimitesCarga l = m_catalogo.Limites(PersonagemRegras().atributos[0]);
    const double m = EstadoPersonagem().multiplicadorCarga;
    const CargaItens::TCategoria cat = CargaItens::Categoria(m_resultado.carregado, l, m);
    m_resultado.categoria = cat.categoria;
    m_rotulos.categoria = cat.rotulo;
    PersonagemRegras().carga = cat.categoria;
    m_resultado.penalidadeFlutuacao = CargaItens::PenalidadeFlutuacao(m_resultado.somaFlutuacao, l, m);
}

// Works out the damage marks for the worn armour and shield, then sends all the labels to the
// page, including those carga, saldo and categoria set.
void TMontaItens::marcadores()
{
    m_rotulos.armadura = {};
    m_rotulos.escudo = {};
    const QString per = QString::number(Uteis::TextToInt(Sessao().vID_PER));
    // Finds the row of the item named in a slot. An empty slot, a failed read and a name without a
    // row all come back as not found, so a failure here does not fail the load.
    const auto procura = [&](const QString &chave, bool &achou) {
        achou = false;
        const QString nome = ficha(QStringLiteral("Espaco"), chave);
        if (nome.isEmpty())
            return QString();
        try {
            const QString r = m_fonte.Linhas(QStringLiteral("ID,ID_ITEM,QUEBRAR,PV,CUSTOM"),
                                             QStringLiteral("ID_PER = 0") + per + QStringLiteral(" and ITEM = ") + aspas(nome),
                                             QStringLiteral("1"));
            achou = Uteis::RecordCount(r) > 0;
            return r;
        } catch (const std::exception &) {
            return QString();
        }
    };
    bool achou = false;
    const QString armadura = procura(QStringLiteral("TorsoSobre"), achou);
    // With no armour row found, the sheet's printed armour text is blanked too; the shield has no
    // such step.
    if (!achou)
        gravaFicha(QStringLiteral("Imprimir"), QStringLiteral("ARDInf"), QString());
    else if (itensQuebram())
        m_rotulos.armadura = CargaItens::MarcadorArmadura(
            Quebra::PercentualDano(Uteis::GetTag(armadura, QStringLiteral("PV")), Uteis::GetTag(armadura, QStringLiteral("QUEBRAR"))));
    const QString escudo = procura(QStringLiteral("Escudo"), achou);
    if (achou && itensQuebram())
        m_rotulos.escudo = CargaItens::MarcadorEscudo(
            Quebra::PercentualDano(Uteis::GetTag(escudo, QStringLiteral("PV")), Uteis::GetTag(escudo, QStringLiteral("QUEBRAR"))));
    if (m_pagina)
        m_pagina->Rotulos(m_rotulos);
}

// One result shared by the whole program. In the money view final copies the previous weights from
// it before overwriting it, so it must not be cleared when a load starts.
TResultadoCarga &CargaAtual()
{
    static TResultadoCarga r;
    return r;
}

namespace MontaItens {

IFonteItens &FontePadrao()
{
    static TFontePadrao f;
    return f;
}

// Gives the opening words for a transfer type, with a trailing space so the name can follow
// directly. Empty text means the item is not a transfer, and transferencia stops there.
QString TextoTransferencia(const QString &idItem)
{
    switch (idItem.trimmed().toInt()) {
    case TipoDinheiro::EmprestadoPara: return QStringLiteral("Emprestado para ");
    case TipoDinheiro::RecebidoDe: return QStringLiteral("Recebido de ");
    case TipoDinheiro::PagamentoPara: return QStringLiteral("Pago para ");
    case TipoDinheiro::DadoPara: return QStringLiteral("Dado para ");
    case TipoDinheiro::GanhoDe: return QStringLiteral("Ganho de ");
    case TipoDinheiro::EmprestadoDe: return QStringLiteral("Emprestado de ");
    default: return {};
    }
}

void CargaPO(TMontaItens &monta, bool marcado)
{
    // Ignored while a load is running. MontaItem raises vMontando itself, so a second change
    // before the reload ends has no effect.
    if (Sessao().Crinado || Sessao().vMontando)
        return;
    // Written before the reload because carga reads this option from the sheet to decide whether
    // coins weigh.
    gravaFicha(kPersona, QStringLiteral("CargaPO"), marcado ? QStringLiteral("True") : QStringLiteral("False"));
    monta.MontaItem(0);
    monta.Fonte().GravaFicha();
}

}
