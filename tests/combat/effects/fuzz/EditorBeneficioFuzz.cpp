// libFuzzer entry: random texts read into the benefit editor's panel as the bonus form
// (both kinds), the catalogue and the actions form, then written again; the picker's
// readers of a ban list and a class entry. Nothing may crash, hang or read outside its
// text, and what the editor writes is always one statement of the rules engine's reader.

#include "BeneficioTexto.h"
#include "BuscaHSM.h"
#include "EditorBeneficio.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

using namespace EditorBeneficio;

namespace {

// Answers every look-up without a database; names echo the ids so they reach the writer.
class Consultas : public IConsultas {
public:
    int IdTipoBonus(const QString &nome) override { return int(nome.size()); }
    QString NomeTipoBonus(const QString &id) override { return id.left(40); }
    int IdAcao(const QString &acao) override { return int(acao.size()); }
    QString NomeAcao(const QString &id) override { return id.left(40); }
    QString IdTalento(const QString &nome) override { return nome.isEmpty() ? QStringLiteral("#") : nome.left(9); }
    QString NomeTalento(const QString &id) override { return id.left(40); }
    QString NomeMagia(const QString &id) override { return id.left(40); }
};

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Consultas c;
    const QString texto = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<TPericia> pericias;
    for (const char *id : {"1", "12", "30", ""})
        pericias << TPericia{QString::fromLatin1(id), QStringLiteral("P"), {}, {}};
    for (Variante v : {Variante::Bonus, Variante::Catalogo, Variante::Acoes}) {
        for (bool temporario : {true, false}) {
            const TPainel p = Le(texto, v, Limpo(pericias, temporario), c);
            const QString s = Monta(p, v, c);
            if (!s.isEmpty() && Uteis::BenefitStatements(s) != QStringList{s})
                std::abort();
            (void)Le(s, v, p, c);
        }
    }
    (void)BuscaHSM::Banidos(texto);
    (void)BuscaHSM::Circulo(texto);
    (void)BuscaHSM::Abreviatura(texto);
    (void)BuscaHSM::Padrao(texto);
    return 0;
}
