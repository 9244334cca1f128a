/*
 * Keeps a grid of attack rows and runs the attack computation on one of them. CarregaFicha builds
 * the rows from the sheet, Seleciona picks the current one, entrada bundles that row with the
 * character's state, and Calcula passes the bundle to Ataque::Calcula and spreads the outcome over
 * the grid, the sheet and the shared state. Proficiencies, extra damage notes and the worst
 * breakage come out of one computation and go into the next, so the order of calls within a pass
 * matters.
 */
#include "GradeAtaques.h"

#include "Beneficios.h"
#include "CalculoBase.h"
#include "Campanha.h"
#include "EstadoRegras.h"
#include "Listas.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"
#include "TextosRegras.h"
#include "Trace.h"

namespace {

QString ficha(const QString &secao, const QString &chave)
{
    return Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), secao, chave);
}

// Every cell exists from the start, so a column can be assigned by index without growing the row.
QStringList linhaVazia()
{
    return QStringList(ColAtq::Colunas);
}

// Compares the word with the names of size steps 0 to 9, exactly and with regard to case; a word
// that matches none gives padrao.
int indiceTamanho(const QString &palavra, int padrao)
{
    for (int i = 0; i <= 9; ++i)
        if (Uteis::SizeName(i) == palavra)
            return i;
    return padrao;
}

}

TGradeAtaques::TGradeAtaques(IFonteAtaque *fonte) : m_fonte(fonte ? fonte : &Ataque::FontePadrao())
{
    // Only the heading row exists until CarregaFicha runs, so the initial current row 1 has no
    // cells yet.
    m_grade = {GradeAtaques::Titulos()};
}

void TGradeAtaques::CarregaFicha()
{
    m_grade = {GradeAtaques::Titulos()};
    // The unarmed row is built before the sheet is read, so row 1 exists even when QTD is 0 or
    // ATQ_01 is missing.
    QStringList desarmado = linhaVazia();
    desarmado[ColAtq::IdArma] = Uteis::ListContains(QStringLiteral("3517"), EstadoPersonagem().PerAllItm, true, true, true)
                                    ? QStringLiteral("3517")
                                    : QStringLiteral("727");
    desarmado[ColAtq::Arma] = QStringLiteral("Ataque Desarmado");
    desarmado[ColAtq::Mao] = QStringLiteral("Hábil");
    desarmado[ColAtq::BZ] = QStringLiteral("BA");
    m_grade << desarmado;
    const QString qtd = ficha(QStringLiteral("Ataques"), QStringLiteral("QTD"));
    bool ok = false;
    const int n = qtd.trimmed().toInt(&ok);
    // A missing or unreadable QTD counts as 1, so ATQ_01 is still tried.
    const int linhas = ok ? n : 1;
    for (int r = 1; r <= linhas; ++r) {
        // The row is added before its text is checked, so an entry without "|" leaves a blank row
        // and the numbering holds: row 3 is ATQ_03 even when ATQ_02 is missing.
        if (m_grade.size() <= r)
            m_grade << linhaVazia();
        const QString v = ficha(QStringLiteral("Ataques"), QStringLiteral("ATQ_%1").arg(r, 2, 10, QLatin1Char('0')));
        if (!v.contains(QLatin1Char('|')))
            continue;
        // Fields missing at the end of a short entry become empty cells. In row 1 this also
        // replaces the hand and BZ defaults set above.
        const QStringList campos = v.split(QLatin1Char('|'));
        // Row 1 keeps its unarmed id and name.
        for (int c = r == 1 ? 2 : 0; c <= ColAtq::Improvisada; ++c)
            m_grade[r][c] = campos.value(c);
    }
    // The new list may be shorter than the one the current row was chosen from.
    if (m_atual >= m_grade.size())
        m_atual = 1;
}

void TGradeAtaques::Seleciona(int linha, const QString &modo)
{
    m_atual = linha;
    m_modo = modo;
    // A row outside the grid reads as an empty cell and changes no size. Otherwise the text before
    // "/" is taken as a size name, and an unknown name falls back to the character's own size.
    const QString imp = CelulaATQ(ColAtq::Improvisada, linha);
    if (imp.contains(QLatin1Char('/')))
        m_tamanhoImp = indiceTamanho(imp.section(QLatin1Char('/'), 0, 0), PersonagemRegras().tamanho);
}

QString TGradeAtaques::CelulaATQ(int coluna, int linha) const
{
    return linha >= 0 && linha < m_grade.size() ? m_grade[linha].value(coluna) : QString();
}

// Keeps only the size and the type; the last two arguments are ignored.
void TGradeAtaques::SetImprovisada(const QString &tamanho, const QString &tipo, const QString &, const QString &)
{
    m_tamanhoImp = indiceTamanho(tamanho, PersonagemRegras().tamanho);
    m_tipoImp = tipo;
}

int TGradeAtaques::PenalidadeCarga() const
{
    return EstadoPersonagem().penalidadeCarga;
}

// Gathers by value what the computation needs and changes nothing itself; the effects are applied
// in Calcula.
TEntradaAtaque TGradeAtaques::entrada(const QString &ataque) const
{
    const TEstadoPersonagem &p = EstadoPersonagem();
    const TPersonagemRegras &r = PersonagemRegras();
    TEntradaAtaque e;
    e.item = ataque;
    // Row 0 is the heading, so only rows from 1 on count as a current row; without one the
    // computation gets a blank row.
    const bool temLinha = m_atual >= 1 && m_atual < m_grade.size();
    e.linha = temLinha ? m_grade[m_atual] : linhaVazia();
    e.numeroLinha = m_atual;
    // Stays unset when the current row is the last one.
    if (m_atual + 1 < m_grade.size())
        e.idProxima = m_grade[m_atual + 1].value(ColAtq::IdArma);
    e.modoEdicao = m_modo;
    e.tamanhoImprovisada = m_tamanhoImp.value_or(r.tamanho);
    e.idPersonagem = Uteis::DigitsOnly(Sessao().vID_PER);
    e.itens = p.itens;
    e.idsItens = p.PerAllItm;
    e.talentos = p.PerAllTal;
    e.tabelaTalentos = p.talentos;
    e.classes = r.niveisClasse;
    e.proficiencias = p.proficienciaArmas;
    e.racial = Uteis::GetTag(r.registroRaca, QStringLiteral("RACIAL"));
    e.idMonstroRaca = p.idMonstroRaca;
    e.idMonstroForma = p.idForma;
    e.tamanho = r.tamanho;
    e.acTamanho = Uteis::GetTag(p.registroTamanho, QStringLiteral("AC_CA"));
    e.origensAtivas = EstadoBeneficios().origensAtivas;
    e.beneficiosAtaque = p.beneficiosAtaque;
    e.extras = GradeAtaques::DanosExtras();
    e.bba = r.bba;
    e.atributos = p.atributosImpressos;
    e.modificadores = p.modificadoresImpressos;
    e.valorPoder = p.valorPoder;
    e.escudo45 = p.escudo45;
    e.escudo = ficha(QStringLiteral("Espaco"), QStringLiteral("Escudo"));
    e.torsoSobre = ficha(QStringLiteral("Espaco"), QStringLiteral("TorsoSobre"));
    e.itensQuebram = Campanha().vItensQuebram;
    e.naoJogador = p.naoJogador;
    e.piorQuebra = m_pior;
    return e;
}

QString TGradeAtaques::Calcula(const QString &ataque)
{
    Uteis::Trace(QStringLiteral("TFrmItens.CalculaATQ (") + ataque + QLatin1Char(')'));
    // The worst breakage belongs to one character and one pass, which starts with the
    // ranged touch.
    const QString per = Sessao().vID_PER;
    if (ataque == QStringLiteral("Toque à Distância") || per != m_personagemPior) {
        m_pior = 0;
        m_personagemPior = per;
    }
    // Has to come before entrada, which copies the current row. The reload rebuilds the whole
    // grid, so cells changed through Grade() are lost unless recarregaNaPassagem is false.
    if (ataque == QStringLiteral("Toque à Distância") && recarregaNaPassagem)
        CarregaFicha();

    // The ranged touch has no row of its own: it is computed on a plain one, not on
    // whatever row the last selection left current, whose hand and bonuses are another
    // attack's.
    const bool toque = ataque == QStringLiteral("Toque à Distância");
    TEntradaAtaque e = entrada(ataque);
    if (toque) {
        e.linha = linhaVazia();
        e.linha[ColAtq::Arma] = ataque;
        e.linha[ColAtq::Mao] = QStringLiteral("Hábil");
        e.linha[ColAtq::BZ] = QStringLiteral("BA");
        // The row after the current one has nothing to do with the ranged touch.
        e.idProxima.reset();
    }
    TSaidaAtaque s;
    {
        // The attack rows replaced and summed in one transaction of the rules database.
        Uteis::TLoteBeneficios lote;
        s = Ataque::Calcula(e, *m_fonte);
    }

    // The ranged touch ran on a temporary row; storing it would overwrite the attack held in the
    // current row.
    if (!toque && m_atual >= 1 && m_atual < m_grade.size())
        m_grade[m_atual] = s.linha;
    TEstadoPersonagem &p = EstadoPersonagem();
    // Each touch key is written only when this computation produced its text; otherwise the sheet
    // keeps the former one.
    if (s.toque)
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Ataques"), QStringLiteral("Toque"), *s.toque);
    if (s.toqueDistancia)
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Ataques"), QStringLiteral("ToqueDistancia"),
                        *s.toqueDistancia);
    // entrada reads the proficiencies, the extras and the worst breakage again, so the next attack
    // of the pass builds on them.
    p.proficienciaArmas = s.proficiencias;
    GradeAtaques::DanosExtras() = s.extras;
    m_pior = s.piorQuebra;
    // Only ever set here: a later attack without the flag does not clear it.
    if (s.itemFuria)
        p.itemFuria = true;
    p.multiplicadorDano = s.multiplicadorDano;
    if (s.tamanhoImprovisada)
        m_tamanhoImp = s.tamanhoImprovisada;
    if (s.tipoImprovisada)
        m_tipoImp = s.tipoImprovisada;
    // An image target given to this grid takes precedence over the shared one; with neither, the
    // marker is dropped.
    IImagensFicha *imagens = m_imagens ? m_imagens : Manobras::Servicos().imagens;
    if (s.marcador && imagens)
        imagens->SetImagem(ImagemDano::Arma, s.marcador->largura, s.marcador->imagem);
    Uteis::Trace(QStringLiteral("TFrmItens.CalculaATQ (") + ataque + QLatin1Char(')'));
    return s.texto;
}

// An empty text gives a list holding one empty line, not an empty list.
QStringList TGradeAtaques::CalculaATQ(const QString &ataque)
{
    return Calcula(ataque).split(QLatin1Char('\r'));
}

namespace GradeAtaques {

TGradeAtaques &Padrao()
{
    static TGradeAtaques g;
    return g;
}

QStringList Titulos()
{
    QStringList t = {QStringLiteral("ID_ARM"),        QStringLiteral("Arma"),          QStringLiteral("Mão"),
                     QStringLiteral("BZ"),            QStringLiteral("AC"),            QStringLiteral("DN"),
                     QStringLiteral("Improvisada"),   QStringLiteral("ID_ITS"),        QStringLiteral("acerto final"),
                     QStringLiteral("qtde dados"),    QStringLiteral("dado de dano"),  QStringLiteral("bonus de dano"),
                     QStringLiteral("margem decisivo"), QStringLiteral("multiplicador"), QStringLiteral("Tipo de Dano")};
    // Pads the heading to the width of the data rows, so a column index valid in one is valid in
    // the other.
    while (t.size() < ColAtq::Colunas)
        t << QString();
    return t;
}

// Returned by reference because Calcula replaces the list after each attack and entrada reads it
// before the next.
QString &DanosExtras()
{
    static QString l;
    return l;
}

}
