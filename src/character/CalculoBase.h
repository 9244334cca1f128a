#pragma once
// Base values of the open character (TFrmCamPer.CalculoBase): class summary, hit dice,
// base attack and saves, proficiencies, status line, caster levels and circles, the
// familiar's gift, base ability scores, power points, worn armour and shield and the
// multiclass experience penalty. Running it twice in a row leaves the same state and the
// same benefit rows.
//
//   TServicosCalculo s = CalculoBase::ServicosPadrao();
//   s.niveis = &formNiveis; s.acoes = &formAcoes; s.imagens = &ficha;
//   CalculoBase::Calcular(s);
//
// The server is reached only through the two functions of TServicosCalculo, the forms
// only through the small interfaces below, so tests run it with fakes.

#include <QString>
#include <functional>

class IFormNiveis;

// The actions form: switches an action, condition or effect on ("A") for the open
// character.
class IFormAcoes {
public:
    virtual ~IFormAcoes() = default;
    virtual void SetaAcao(const QString &tipo, const QString &id, const QString &texto) = 0;
};

// The character sheet's damage images of the worn armour, shield and weapon.
enum class ImagemDano { Armadura, Escudo, Arma };
class IImagensFicha {
public:
    virtual ~IImagensFicha() = default;
    // Width 0 hides the image; otherwise it shows image `indice` of the sheet's list.
    virtual void SetImagem(ImagemDano imagem, int largura, int indice) = 0;
};

struct TServicosCalculo {
    // Record text of the rows (campanha.itens of the worn armour and shield).
    std::function<QString(const QString &banco, const QString &tabela, const QString &campos,
                          const QString &condicao)>
        SelectRows;
    // Writes one column of one server row; a refusal is thrown by the facade.
    std::function<int(const QString &banco, const QString &tabela, const QString &id, const QString &campos,
                      const QString &valor)>
        ServerSave;
    IFormNiveis *niveis = nullptr;
    IFormAcoes *acoes = nullptr;
    IImagensFicha *imagens = nullptr;
};

namespace CalculoBase {

// Width of a shown damage image.
inline constexpr int LarguraImagem = 28;
// Action switched on for a dead character.
inline constexpr const char *AcaoMorto = "185";
// RESUMO holds at most this many characters.
inline constexpr int TamanhoResumo = 99;

// Uteis::SelectRows and Uteis::ServerSave of the facade; no forms.
TServicosCalculo ServicosPadrao();

// Does nothing when Sessao().vID_PER is 0 as a number.
void Calcular(const TServicosCalculo &s);

}
