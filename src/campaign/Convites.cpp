/*
 * Turns stored campaign and invitation values into what the screens show or write back, using
 * plain values and no window. PassoMestre decides from an invitation's state what the master's
 * listing does with its row, while TipoConvite and the phone functions give texts shown for it.
 * PaginaRegras builds the HTML rules page in a buffer shared through Uteis, taking the variable
 * rules from LinhasRegras and a picture only if ImagemPermitida accepts its address. Digitos and
 * Escolhas convert a rating between chosen options and ten stored digits, both relying on
 * OpcaoExiste for which options a question has.
 */
#include "Convites.h"

#include "ConfigCampanha.h"

#include "Listas.h"
#include "Numeros.h"
#include "Pagina.h"

#include <QUrl>

namespace Convites {

namespace {

// Separates the rule lines inside the page's description block; the HTML lines around it are
// joined with a plain newline instead.
const QString kCR = QStringLiteral("\r\n");
const QString kSp = QStringLiteral("     - ");

// Both lists are comma separated and written in the same order, so a new option must be added to
// the two of them at the same position.
QString par(int chave, const QString &chaves, const QString &nomes)
{
    return Uteis::PairedListValue(QString::number(chave), chaves, nomes);
}

}

// Only computes the step: the caller has to write novoSit back and delete rows. States without a
// case, such as 7 and 9, give the default step, which shows nothing and changes nothing.
TPassoMestre PassoMestre(int sit, bool comUsuario, bool comPersonagem)
{
    TPassoMestre p;
    switch (sit) {
    case 0:
    case 1: p.linhaConvite = true; break;
    case 2:
        // A state 2 row that names no user gives no line and no notice.
        if (comUsuario) {
            p.linhaConvite = true;
            p.aviso = TAvisoMestre::Analise;
        }
        break;
    case 3:
    case 4:
    case 5:
        // Once the user has a character the row moves to 8 without a notice and without a player
        // line, because the character is already listed. The notice comes when the row is next
        // read as 8: 4 becomes 8 on one pass, then Criou on the following one.
        if (comPersonagem) {
            p.novoSit = 8;
            break;
        }
        p.linhaJogador = true;
        // A member is reported once, when he turns from 4 into 5.
        if (sit == 4) {
            p.novoSit = 5;
            p.aviso = TAvisoMestre::SemPersonagem;
        }
        break;
    case 6:
        // Moving a refusal on to 9 keeps it from being reported again, since 9 has no case here.
        p.novoSit = 9;
        p.aviso = TAvisoMestre::Recusou;
        break;
    case 8:
        p.apagaConcluidos = true;
        p.aviso = TAvisoMestre::Criou;
        break;
    default: break;
    }
    return p;
}

// State 5 shares its label with 3, as both are accepted invitations still waiting for a character.
// States 4, 6 and 8 fall to the default and give an empty text.
QString TipoConvite(int sit)
{
    switch (sit) {
    case 0: return QStringLiteral("Aberto");
    case 1: return QStringLiteral("Pessoal");
    case 2: return QStringLiteral("Analisando");
    case 3:
    case 5: return QStringLiteral("Aceito");
    case 7: return QStringLiteral("Recusado");
    default: return {};
    }
}

// Compares the trimmed text rather than converting it to a number, so an empty or unreadable value
// ends up as 2 and not as 0.
int Preferencia(const QString &convite)
{
    const QString t = convite.trimmed();
    if (t == QLatin1String("0"))
        return 0;
    if (t == QLatin1String("1"))
        return 1;
    return 2;
}

// The mask keeps the length of the four known formats: 14 characters become 6 + 5 + 3 and 9 become
// 2 + 4 + 3. Any other length gets a gap of four blanks between the first two and the last three
// characters, so its length is not kept.
QString FoneParcial(const QString &fone)
{
    const QString fim = fone.right(3);
    switch (fone.size()) {
    case 14: return fone.left(6) + QStringLiteral("***-*") + fim;
    case 13: return fone.left(6) + QStringLiteral("**-*") + fim;
    case 10: return fone.left(2) + QStringLiteral("***-*") + fim;
    case 9: return fone.left(2) + QStringLiteral("**-*") + fim;
    default: return fone.left(2) + QStringLiteral("    ") + fim;
    }
}

QString FoneListagem(const QString &fone, bool oculto, int sit)
{
    // Hiding is tested first so that it also wins over the partial mask of state 1.
    if (oculto)
        return QStringLiteral("** *****-****");
    return sit == 1 ? FoneParcial(fone) : fone;
}

QString FoneNovoConvite(const QString &fone, bool oculto)
{
    return oculto ? QStringLiteral("** ****-****") : fone;
}

// Each row takes 24, plus a margin that shrinks by one per row and is gone at 20 rows: 1 row gives
// 24 + 19 = 43, 10 rows give 250 and 20 rows give 480.
int AlturaGrade(int linhas)
{
    return 24 * linhas + qMax(0, 20 - linhas);
}

// The order of the pushes is the order on the page. Headings are written even when no option under
// them is active, while most optional rules add a line only when switched on.
QStringList LinhasRegras(const TCampanha &c, const TExtrasConvite &x)
{
    QStringList l;
    l << QStringLiteral("* Nível Inicial: ") + QString::number(c.vNivelInicial)
             + (c.vNEP.isEmpty() ? QString() : QStringLiteral(", NEP até ") + c.vNEP);
    // The point total is added only when the attribute text equals this literal exactly, accents
    // included, so a change to the stored wording must be made here too.
    l << QStringLiteral("* Atributos: ") + c.vAtrPDJ
             + (c.vAtrPDJ == QStringLiteral("Compra de Pontos Padrão (LdM)")
                    ? QStringLiteral(" ") + QString::number(c.vAtrPDJVlr) + QStringLiteral(" Pontos")
                    : QString());
    l << QStringLiteral("* PV por Nível: ")
             + par(c.vDadosdeVida, QStringLiteral("0,1,2,3,4,5"),
                   QStringLiteral("Padrão,Rolagem Dupla,Média,Acima da Média,Média Alta,Máximo"));
    // The fields of x hold settings as text, so a switch counts as on only for the exact word
    // "True"; an empty or missing value is off.
    if (x.carDefOut == QLatin1String("True"))
        l << QString::number(c.vCaracteristicas) + QStringLiteral(" Características e ") + QString::number(c.vDefeitos)
                 + QStringLiteral(" Defeitos.");
    QString recurso;
    switch (c.vTpRecurso) {
    case 0: recurso = QStringLiteral("Fixo e Igual pra todos ") + Uteis::FormatFloat2(float(c.vValRecurso)); break;
    case 1: recurso = QStringLiteral("Conjuntos Iniciais"); break;
    case 2: recurso = QStringLiteral("Sorteado conforme Tabela 7-1"); break;
    case 3: recurso = QStringLiteral("Média da Tabela 7-1"); break;
    default: break;
    }
    l << QStringLiteral("* Recursos Iniciais: ") + recurso;
    if (c.vItensQuebram)
        l << QStringLiteral("* Variação de dano em armas, armaduras e escudos quando ataques falham");
    // Value 0 is the standard rule and adds no line, which is why the keys of this list and of the
    // armour class list start at 1.
    if (c.vFracoesBBA != 0)
        l << QStringLiteral("* BBA e Resistências: ")
                 + par(c.vFracoesBBA, QStringLiteral("1,2"), QStringLiteral("Forma Justa,Forma Bondosa"));
    if (c.vCA != 0)
        l << QStringLiteral("* Classe de Armadura: ")
                 + par(c.vCA, QStringLiteral("1,2,3"),
                       QStringLiteral("Somar 1/2 da BBA na CA,Jogada Defensiva,1/2 Base + Jogada Defensiva"));
    if (c.vDefTer)
        l << QStringLiteral("* Jogada Defensiva pode defender aliados adjacentes");
    if (c.vCD != 0)
        l << QStringLiteral("* CD´s da magias Aleatórios");
    l << QStringLiteral("* Iniciativa: ");
    if (c.vIniRodada)
        l << QStringLiteral("* Iniciativa a Cada Rodada");
    const QStringList iniciativa = {QStringLiteral("Mestre Rola todas as iniciativas"),
                                    QStringLiteral("Mestre Rola iniciativa dos Aliados"),
                                    QStringLiteral("Aliados agem junto com PDJ"),
                                    QStringLiteral("Jogador Rola a iniciativa do Aliado")};
    // The index is checked before use because it comes from stored settings; a value outside 0 to
    // 3 gives an empty line instead of reading past the list.
    l << (c.vOpcoesIniciativa >= 0 && c.vOpcoesIniciativa < iniciativa.size() ? kSp + iniciativa[c.vOpcoesIniciativa]
                                                                                : QString());
    if (c.vBlocos)
        l << kSp + QStringLiteral("Iniciativas em 2 Blocos, pela média (PDMs x PDJs)");
    l << QStringLiteral("* Sucessos Decisivos e Falhas Críticas: ");
    const QStringList sucesso = {QStringLiteral("Automático"), QStringLiteral("SomaDiminui"), QStringLiteral("Misto"),
                                 QStringLiteral("Normal")};
    const QStringList sucessoTexto = {
        kSp + QStringLiteral("20 Sempre Acerta e 1 Sempre erra (Acertos e Testes)"),
        kSp + QStringLiteral("20 Vale 30 e 1 vale -10 (Acertos e Testes)"),
        kSp + QStringLiteral("Acerto: 20 Sempre Acerta e 1 sempre erra | Testes: 20 Vale 30 e 1 vale -10"),
        kSp + QStringLiteral("Considerar 1 e 20 números normais")};
    // The setting is stored as a word, and its position in sucesso picks the sentence at the same
    // position in sucessoTexto. The two lists must stay in step; an unknown word gives -1 and an
    // empty line.
    const qsizetype s = sucesso.indexOf(c.vSecessoFalahas);
    l << (s >= 0 ? sucessoTexto[s] : QString());
    if (c.vMargemReduzida)
        l << kSp + QStringLiteral("Margem de Decisivo: Reduzida");
    if (c.vMultiplicadorReduzido)
        l << kSp + QStringLiteral("Multiplicador de Dano: Reduzido");
    if (c.vMorteAutomatica)
        l << kSp + QStringLiteral("Morte Instantânea com 20 + 20 + Acerto");
    if (c.vTrapalhada)
        l << kSp + QStringLiteral("1 Natural pode resultar em uma trapalhada");
    l << QStringLiteral("* Efeitos de Dano: ");
    if (c.vAturdido)
        l << kSp + QStringLiteral("Aturdido ao tomar dano maior que a metade do PV atual");
    if (c.vDanoMacico)
        l << kSp + QStringLiteral("Morte por dano maciço");
    if (c.vMacicoTamanho)
        l.last() += QStringLiteral(" com CD Variando conforme o Tamanho");
    if (c.vDanoEspecifico)
        l << kSp + QStringLiteral("Dano em áreas específicas deixando sequelas");
    if (c.vDanoCobertura)
        l << kSp + QStringLiteral("Variação Atingindo a Cobertura no Lugar do Alvo");
    if (c.vRaspao)
        l << kSp + QStringLiteral("Variação Acerto de Raspão, se Acerto = CA causa apenas metade do dano");
    if (x.danoConsequencia == QLatin1String("True"))
        l << QStringLiteral("* Dano ou Consequência");
    l << QStringLiteral("* Variações para Morrendo: ");
    const QStringList morrendo = {
        kSp + QStringLiteral("Até -9 (Normal)"), QStringLiteral("-9 Mais um Por DV"),
        kSp + QStringLiteral("Até -9 Mais um por Modificador de Constituição"),
        kSp + QStringLiteral("Constituição PVs Negativos"),
        kSp + QStringLiteral("O que for melhor para o personagem: -9 Mais um Por DV; -9 Mais um por Modificador de "
                             "Constituição ou Constituição PVs Negativos")};
    l << (c.vMorrendo >= 0 && c.vMorrendo < morrendo.size() ? morrendo[c.vMorrendo] : QString());
    if (c.vPerdaDVMin)
        l << kSp + QStringLiteral("Ao cair entre -1 e -9 a Perda de 1 PV será por minuto e não por rodada");
    if (c.vNiveisNegativos != 0)
        l << QStringLiteral("* Níveis Negativos calculados de forma justa pelo App ");
    l << QStringLiteral("* Conhecimento do Jogador e Metajogo: ");
    QString mapa;
    switch (c.vMapa) {
    case 0: mapa = QStringLiteral("Acessível e Igual pra Todos"); break;
    case 1: mapa = QStringLiteral("Acessível, Com informações Restritas"); break;
    case 2: mapa = QStringLiteral("Apenas para o Mestre"); break;
    default: break;
    }
    l << QStringLiteral("     - Mapa da Campanha: ") + mapa;
    l << QStringLiteral("     - Listagem dos Alvos na Rolagem de Dados: ")
             + (x.listar == QLatin1String("Nomes") ? QStringLiteral("Listando nomes das criaturas")
                                                  : QStringLiteral("Sem identificação prévia (PDM_00)"));
    l << QStringLiteral("     - Teste de RM para Magias: ")
             + (x.testeRM == QLatin1String("Verifica")
                    ? QStringLiteral("Rolar Teste de Conjurador somente quando um ou mais alvos tiver RM")
                    : QStringLiteral("Rolar Teste de Conjurador para superar a RM sempre que a magia permitir"));
    return l;
}

// Strict parsing rejects malformed addresses instead of repairing them. Other schemes, such as
// file or data, are refused, and so is an address carrying a user name or password before the
// host.
bool ImagemPermitida(const QString &url)
{
    const QUrl u(url.trimmed(), QUrl::StrictMode);
    const QString esquema = u.scheme().toLower();
    return u.isValid() && (esquema == QLatin1String("http") || esquema == QLatin1String("https")) &&
           !u.host().isEmpty() && u.userInfo().isEmpty();
}

// Works on one buffer shared by the BuildPage calls, so no other page may be built between the
// first call and the clear at the end. The calls append in display order.
QString PaginaRegras(const TCampanha &c, const TExtrasConvite &x)
{
    Uteis::BuildPage(QStringLiteral("Iniciar"));
    const QString url = x.urlConvite.trimmed();
    // An empty or refused address leaves out both the picture and its line break, so the page then
    // starts with the title.
    if (!url.isEmpty() && ImagemPermitida(url)) {
        Uteis::BuildPage(QStringLiteral("Imagem"), url);
        Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    }
    Uteis::BuildPage(QStringLiteral("Titulo"), c.vNomeCampanha);
    Uteis::BuildPage(QStringLiteral("LinhaSimples"), c.vDescricao);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    const QString jogadores = ConfigCampanha::MaximoJogadores(x.numConvidados);
    if (!jogadores.isEmpty())
        Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Campanha para Até:"),
                         jogadores + QStringLiteral(" Jogadores"));
    Uteis::BuildPage(QStringLiteral("CampoValor"), c.vSistema + QStringLiteral(" - ") + c.vCenario);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Início:"), c.vInicio);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Regras Variáveis:"));
    Uteis::BuildPage(QStringLiteral("Descricao"), LinhasRegras(c, x).join(kCR));
    if (!c.vRegras.trimmed().isEmpty())
        Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Regras do Mestre:"), c.vRegras);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    Uteis::BuildPage(QStringLiteral("Descricao"), c.vBanidos);
    // A reference to the shared buffer, not a copy: the closing tags are added straight to the
    // page and the clear below empties it for the next one.
    QStringList &p = Uteis::PaginaAtual();
    p << QString() << QStringLiteral("</div>") << QString() << QStringLiteral("</body>") << QString()
      << QStringLiteral("</html>");
    // The text must be joined before the buffer is cleared.
    const QString html = p.join(QLatin1Char('\n'));
    p.clear();
    return html;
}

// Questions outside 1 to 10 have no options. A d of -1, used for no choice, fails each range, so
// callers need no separate test for it.
bool OpcaoExiste(int q, int d)
{
    if (q >= 1 && q <= 7)
        return d >= 1 && d <= 5;
    if (q == 8)
        return d >= 0 && d <= 9;
    if (q == 9)
        return d >= 0 && d <= 9 && d != 2;
    if (q == 10)
        return d == 0 || (d >= 3 && d <= 6);
    return false;
}

// The list is indexed from 0 and the questions from 1. A short list is filled up and extra entries
// are ignored, so the result has ten characters whatever comes in.
QString Digitos(const QList<int> &escolhas)
{
    QString s;
    for (int q = 1; q <= 10; ++q) {
        const int d = q - 1 < escolhas.size() ? escolhas[q - 1] : -1;
        // A "0" for no choice reads back as -1 in questions 1 to 7, where 0 is not an option, but
        // as option 0 in questions 8 to 10.
        s += OpcaoExiste(q, d) ? QChar(u'0' + d) : QChar(u'0');
    }
    return s;
}

// The list has ten entries even for short or empty text. With "70" the 7 is not an option of
// question 1 and the 0 is not one of question 2, so both give -1, as do the eight absent digits.
QList<int> Escolhas(const QString &digitos)
{
    QList<int> l;
    for (int q = 1; q <= 10; ++q) {
        // The null character used past the end of the text is not a digit, so it becomes -1 below.
        const QChar ch = q - 1 < digitos.size() ? digitos[q - 1] : QChar();
        const int d = ch.isDigit() ? ch.digitValue() : -1;
        l << (OpcaoExiste(q, d) ? d : -1);
    }
    return l;
}

}
