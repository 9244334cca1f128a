/*
 * Keeps, for each body slot, a list of item names and the selected index, and ties both to the
 * [Espaco] keys of the sheet. A load starts with Limpa, fills the lists through Oferece and
 * Equipa, and ends with AplicaEscolhas, which needs full lists to find the saved names. Afterwards
 * Seleciona records choices in memory and Grava writes them to the keys and saves the sheet.
 * Encaixe decides the slot for both filling methods.
 */
#include "EspacosCorpo.h"

#include "Consulta.h"
#include "EstadoRegras.h"
#include "Numeros.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

#include <exception>

namespace EspacosCorpo {

const std::array<TEspaco, Quantidade> &Tabela()
{
    // Rows are indexed by the Espaco enum, so both must keep the same order. The two finger rows
    // share a label and differ only by combo and key.
    static const std::array<TEspaco, Quantidade> t{{
        {"CmbEspCab", "Cabeça:", "Cabeça"},
        {"CmbEspOle", "Olhos:", "Olhos"},
        {"CmbEspPsc", "Pescoço:", "Pescoço"},
        {"CmbEspOmb", "Ombro:", "Ombros"},
        {"CmbEspTrs", "Torso . Sobre: Armadura:", "TorsoSobre"},
        {"CmbEspTor", "Torso:", "Torso"},
        {"CmbEspCin", "Cintura:", "Cintura"},
        {"CmbEspBra", "Braço:", "Braço"},
        {"CmbEscudo", "Escudo:", "Escudo"},
        {"CmbEspMao", "Mãos:", "Mãos"},
        {"CmbEspDd1", "Dedos:", "Dedo1"},
        {"CmbEspDd2", "Dedos:", "Dedo2"},
        {"CmbEspPes", "Pés:", "Pés"},
    }};
    return t;
}

int Encaixe(const QString &espaco, const QString &classificacao)
{
    // The order decides: an over-torso item also names "Torso", a vest may name "Braço".
    static const QList<QPair<QString, int>> antes{
        {QStringLiteral("Cabeça"), Cabeca},       {QStringLiteral("Olhos"), Olhos},   {QStringLiteral("Pescoço"), Pescoco},
        {QStringLiteral("Ombros"), Ombros},       {QStringLiteral("Torso Sobre"), TorsoSobre},
        {QStringLiteral("Torso"), Torso},         {QStringLiteral("Cintura"), Cintura}, {QStringLiteral("Braço"), Braco}};
    // Matching is by substring and case-sensitive. These words are tried before the
    // classification, so a shield whose ESPACO names "Braço" goes to the arm slot.
    for (const auto &[palavra, espacoEscolhido] : antes)
        if (espaco.contains(palavra))
            return espacoEscolhido;
    if (classificacao == QLatin1String("Escudo"))
        return Escudo;
    if (espaco.contains(QStringLiteral("Mãos")))
        return Maos;
    if (espaco.contains(QLatin1String("Dedo")))
        return Dedo1;
    if (espaco.contains(QStringLiteral("Pés")))
        return Pes;
    return -1;
}

}

namespace {

// Keys such as "Cabeça" hold accented letters, so they are decoded as UTF-8.
QString chave(int e) { return QString::fromUtf8(EspacosCorpo::Tabela()[e].chave); }

QString leChave(int e)
{
    return Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Espaco"), chave(e));
}
// This changes only the key; of the methods here, Grava alone goes on to save the sheet.
void gravaChave(int e, const QString &v)
{
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Espaco"), chave(e), v);
}

class TFonteEspacosPadrao : public IFonteEspacos {
public:
    QString Desloca(const QString &nomeItem) override
    {
        const qint64 per = Uteis::TextToInt(Sessao().vID_PER);
        // The row is found by character and item name, since a slot stores just the name. With
        // several rows of that name, one is used.
        const QString r = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("itens"), QStringLiteral("ID_ITEM"),
                                            QStringLiteral("ID_PER = ") + QString::number(per) + QStringLiteral(" and ITEM = ") +
                                                Uteis::QuotedStr(nomeItem),
                                            QStringLiteral("1"));
        const QString id = Uteis::GetTag(r, QStringLiteral("ID_ITEM")).trimmed();
        if (id.isEmpty())
            return {};
        return Uteis::ItemLookup(id, QStringLiteral("DESLOCA"), QString());
    }
    bool GravaFicha() override { return Uteis::GravaFicha(Sessao().vID_PER); }
};

}

// Limpa runs while mudou is still unset, so construction notifies nobody but leaves every list
// with its empty entry.
TEspacosCorpo::TEspacosCorpo(const ICatalogoItens &catalogo, IFonteEspacos &fonte) : m_catalogo(catalogo), m_fonte(fonte)
{
    Limpa();
}

IFonteEspacos &TEspacosCorpo::FontePadrao()
{
    static TFonteEspacosPadrao f;
    return f;
}

void TEspacosCorpo::avisa(int espaco)
{
    // Calling an empty std::function would throw, and the model must also work with no page
    // attached.
    if (mudou)
        mudou(espaco);
}

void TEspacosCorpo::Limpa()
{
    for (int e = 0; e < EspacosCorpo::Quantidade; ++e) {
        // The empty entry at index 0 stands for nothing worn; AplicaEscolhas relies on it when it
        // treats any index below 1 as no item.
        m_listas[e] = QStringList{QString()};
        m_selecao[e] = 0;
        avisa(e);
    }
}

void TEspacosCorpo::Oferece(const QString &idItem, const QString &nome)
{
    const int e = EspacosCorpo::Encaixe(m_catalogo.Item(idItem, QStringLiteral("ESPACO")), m_catalogo.Item(idItem, QStringLiteral("CLASSIFICACAO")));
    if (e < 0)
        return;
    // The keys hold names without line breaks: the entries must compare equal to them.
    const QString n = Uteis::StripBreaks(nome);
    // Encaixe answers Dedo1 for any ring, so the name is offered on both fingers here.
    const QList<int> alvos = e == EspacosCorpo::Dedo1 ? QList<int>{EspacosCorpo::Dedo1, EspacosCorpo::Dedo2} : QList<int>{e};
    for (int a : alvos) {
        m_listas[a] << n;
        avisa(a);
    }
}

// Adds the item and also wears it at once. Writing the key matters: AplicaEscolhas reselects from
// the keys and would otherwise undo this selection. A finger item goes to Dedo1 alone.
void TEspacosCorpo::Equipa(const QString &idItem, const QString &nome)
{
    const int e = EspacosCorpo::Encaixe(m_catalogo.Item(idItem, QStringLiteral("ESPACO")), m_catalogo.Item(idItem, QStringLiteral("CLASSIFICACAO")));
    if (e < 0)
        return;
    const QString n = Uteis::StripBreaks(nome);
    m_listas[e] << n;
    m_selecao[e] = m_listas[e].size() - 1;
    gravaChave(e, n);
    avisa(e);
}

void TEspacosCorpo::AplicaEscolhas()
{
    for (int e = 0; e < EspacosCorpo::Quantidade; ++e) {
        const QString salvo = leChave(e);
        // indexOf gives -1 for a name not in the list and the first match for duplicates, which
        // hold the same text anyway.
        const int i = salvo.isEmpty() ? 0 : m_listas[e].indexOf(salvo);
        // A worn item no longer held (sold, lost) is no longer worn.
        if (i < 1) {
            m_selecao[e] = 0;
            if (!salvo.isEmpty())
                gravaChave(e, QString());
        } else {
            m_selecao[e] = i;
        }
        avisa(e);
    }
}

QString TEspacosCorpo::Escolhido(int espaco) const
{
    const int i = m_selecao[espaco];
    // The range test covers the -1 that Seleciona stores, which reads as an empty name.
    return i >= 0 && i < m_listas[espaco].size() ? m_listas[espaco][i] : QString();
}

void TEspacosCorpo::Seleciona(int espaco, int indice)
{
    if (espaco < 0 || espaco >= EspacosCorpo::Quantidade)
        return;
    // An index outside the list becomes -1, which Grava skips, so the saved key is kept; index 0
    // instead clears it. The change comes from the page, so mudou is not called.
    m_selecao[espaco] = indice >= 0 && indice < m_listas[espaco].size() ? indice : -1;
}

void TEspacosCorpo::Grava()
{
    Uteis::Trace(QStringLiteral("TFrmItens.CmbEspCabChange"));
    for (int e = 0; e < EspacosCorpo::Quantidade; ++e) {
        if (m_selecao[e] < 0)
            continue;
        const QString nome = Uteis::StripBreaks(Escolhido(e));
        // Only the over-torso slot sets the speed flag, and only an exact "Reduz" turns it on.
        // Choosing the empty entry turns it off without a lookup, while an unset selection never
        // gets here and leaves it unchanged.
        if (e == EspacosCorpo::TorsoSobre) {
            try {
                PersonagemRegras().deslocamentoReduzido =
                    !nome.isEmpty() && m_fonte.Desloca(nome).trimmed() == QLatin1String("Reduz");
            } catch (const std::exception &) {
                // The flag stays as it was; the key below still follows the choice.
            }
        }
        gravaChave(e, nome);
    }
    // Saved once, after the loop, so the sheet takes in all the keys together.
    m_fonte.GravaFicha();
}
