// Problem reports and uploaded traces.
#include "Registro.h"

#include "Reports.h"

namespace srv {

// Each handler makes a Reports over the shared storage for that one call and hands it c.quem(), so
// nothing is kept between calls.
void registrarRelatos(Registro &r)
{
    const Param T = Param::Texto;
    r.add({"ListarReports", Acesso::Sessao, {T}, {}, false, [](Chamada &c) {
               // Just the exact text "1" switches the flag on: a JSON number 1 is written out as
               // "1" and counts, while "true" or "01" do not.
               return ok(Reports(c.srv.storage).listar(c.quem(), c.args.texto(0) == "1"));
           }});
    r.add({"LerReport", Acesso::Sessao, {T}, {}, false, [](Chamada &c) {
               // A parameter that is no id arrives as 0, so it is Reports that meets it, not this
               // handler.
               return ok(Reports(c.srv.storage).ler(c.quem(), c.args.id(0)));
           }});
    r.add({"GravarReport", Acesso::Sessao, {T, T, T, T, T}, {}, false, [](Chamada &c) {
               const Args &a = c.args;
               return ok(Reports(c.srv.storage)
                             .gravar(c.quem(), a.id(0), a.texto(1), a.texto(2), a.texto(3), a.texto(4)));
           }});
    r.add({"ResponderReport", Acesso::Administrador, {T, T}, {}, false, [](Chamada &c) {
               Reports(c.srv.storage).responder(c.quem(), c.args.id(0), c.args.texto(1));
               return ok(true);
           }});
    // The second parameter names the form whose snapshot this is; without it, a plain trace.
    r.add({"EnviarLog", Acesso::Sessao, {T}, {T}, false, [](Chamada &c) {
               // The count is tested, not the text, because texto gives "" for an absent
               // parameter: a form sent as "" stays "".
               const std::string form = c.args.size() > 1 ? c.args.texto(1) : std::string("Log");
               return ok(Reports(c.srv.storage).enviarLog(c.quem(), c.args.texto(0), form));
           }});
}

}
